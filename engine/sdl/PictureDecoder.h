#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/draw/PictureSize.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/sdl/SdlSession.h"

namespace engine::sdl {

// A picture file decoded, or why it could not be.
struct DecodedPicture {
  SurfacePtr surface;   // ARGB8888
  bool opaque = false;  // no pixel lets anything through
  std::string error;
};

// Decodes a PNG or JPEG file (one that readPictureHeader found whole) at
// `size`, at most the file's own size, into ARGB8888 pixels. The file is
// decoded row by row and each row made smaller as it comes, so that only
// the size asked for is ever held whole; a JPEG is decoded smaller by its
// decoder already, to the next eighth of its size at or above the one asked
// for. A PNG stored interlaced, and a progressive JPEG, can only be decoded
// whole: such decodes take `wholeAtOnce` for their time, one after the
// other. Touches nothing but its arguments: safe on any thread.
DecodedPicture decodePicture(std::string_view bytes, PictureSize size, std::mutex& wholeAtOnce);

// A picture decoded whole, at the size its header gives (the window's icon).
DecodedPicture decodeWholePicture(std::string_view bytes);

// Tells whether the painter can show a picture, by decoding it as the
// painter does (for the pack checker): every row of it, made small as it
// comes, so that a check holds little of it at any time.
class SdlPictureDecoder final : public PictureDecoder {
 public:
  std::string decodeProblem(std::string_view bytes) const override;
  std::string decodeThumbnail(std::string_view bytes, PictureThumbnail& thumbnail) const override;

 private:
  mutable std::mutex wholeAtOnce_;
};

}  // namespace engine::sdl
