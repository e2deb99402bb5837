#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether a backend can show a picture, found by decoding it whole as the
// backend does before drawing it: a file whose chunks and header read well
// (pictureProblem() has nothing against it) may still hold pixel data that
// no decoder takes. The pack checker runs it on every picture of a pack.
// A picture made small, for the pack checker to compare pictures and measure
// their colour: kSide x kSide ARGB words (straight alpha), row by row, each
// the mean of the pixels it covers; empty when the picture did not decode.
struct PictureThumbnail {
  static constexpr int kSide = 16;
  std::vector<std::uint32_t> argb;
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // Why the picture of these bytes cannot be shown, in the decoder's words;
  // empty when it decodes. Called from several threads at once: it touches
  // nothing but its argument. Give it only bytes that pictureProblem()
  // passes, so that nothing past the pack limits is decoded.
  virtual std::string decodeProblem(std::string_view bytes) const = 0;
  // The same, and the picture made small into `thumbnail` when it decodes;
  // a decoder that cannot make one leaves it empty.
  virtual std::string decodeThumbnail(std::string_view bytes, PictureThumbnail& thumbnail) const {
    thumbnail.argb.clear();
    return decodeProblem(bytes);
  }
};

}  // namespace engine
