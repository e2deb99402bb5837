#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether a backend can show a picture, found by decoding it whole as the
// backend does before drawing it: a file whose chunks and header read well
// (pictureProblem() has nothing against it) may still hold pixel data that
// no decoder takes. The pack checker runs it on every picture of a pack.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // Why the picture of these bytes cannot be shown, in the decoder's words;
  // empty when it decodes. Called from several threads at once: it touches
  // nothing but its argument. Give it only bytes that pictureProblem()
  // passes, so that nothing past the pack limits is decoded.
  virtual std::string decodeProblem(std::string_view bytes) const = 0;
};

}  // namespace engine
