#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A rectangle in a backend's output pixels, edges on whole pixels.
struct PixelBox {
  float x0, y0, x1, y1;
};

// Where a picture of `width` x `height` drawn with its aspect kept lies in a
// box: as large as fits, centred, on whole pixels.
inline PixelBox fitPicture(const PixelBox& b, int width, int height) {
  if (width <= 0 || height <= 0) return b;
  const float w = b.x1 - b.x0;
  const float h = b.y1 - b.y0;
  const float fit = std::min(w / static_cast<float>(width), h / static_cast<float>(height));
  const float fw = std::round(static_cast<float>(width) * fit);
  const float fh = std::round(static_cast<float>(height) * fit);
  const float x0 = std::round(b.x0 + (w - fw) / 2);
  const float y0 = std::round(b.y0 + (h - fh) / 2);
  return {x0, y0, x0 + fw, y0 + fh};
}

}  // namespace engine
