#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/draw/Letterbox.h"

namespace engine {

// A rectangle in a backend's output pixels, edges on whole pixels.
struct PixelBox {
  float x0, y0, x1, y1;
};

// A canvas rectangle on a letterboxed output, its edges on whole pixels.
inline PixelBox snapToPixels(const Letterbox& box, const Rect& canvasRect) {
  const Rect r = box.toOutput(canvasRect);
  return {std::round(r.x), std::round(r.y), std::round(r.x + r.w), std::round(r.y + r.h)};
}

// A canvas corner radius in whole output pixels, as the corner masks are (an
// odd-sized circle keeps one row between its halves), at most half the box.
inline float cornerPixels(const Letterbox& box, const PixelBox& b, float canvasRadius) {
  const float limit = std::floor(std::min(b.x1 - b.x0, b.y1 - b.y0) / 2);
  return std::clamp(std::round(canvasRadius * box.scale), 0.0f, std::max(limit, 0.0f));
}

// A canvas border width in whole output pixels: none, or one to half the box.
inline float borderPixels(const Letterbox& box, const PixelBox& b, float canvasWidth) {
  if (canvasWidth <= 0) return 0;
  const float half = std::min(b.x1 - b.x0, b.y1 - b.y0) / 2;
  return std::clamp(std::round(canvasWidth * box.scale), 1.0f, std::max(half, 1.0f));
}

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
