#pragma once

#include <string>
#include <string_view>

#include "engine/resources/PictureDecoder.h"
#include "engine/sdl/SdlSession.h"

namespace engine::sdl {

// A PNG or JPEG file's pixels, decoded by SDL_image as the painter draws
// them; null with SDL_image's reason in `error` when it cannot decode them.
// Touches nothing but its arguments and SDL_image: safe on any thread.
SurfacePtr decodePicture(std::string_view bytes, std::string& error);

// Tells whether the painter can show a picture, by decoding it as the
// painter does (for the pack checker).
class SdlPictureDecoder final : public PictureDecoder {
 public:
  std::string decodeProblem(std::string_view bytes) const override;
};

}  // namespace engine::sdl
