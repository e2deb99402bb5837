#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// The canvas keeps its width and takes the height of the screen's aspect, from
// the 9:16 it was designed at to 9:21, the tallest phone: a wider screen (a
// tablet, a desktop window, a phone held sideways) shows the 9:16 canvas whole
// with bars beside it rather than squeeze the board's grid, and a taller one
// has bars above and below rather than a grid that floats.
inline constexpr float kTallestCanvasHeight = kCanvasWidth * 21 / 9;

// The canvas height for an output of this size, in whole canvas pixels.
inline float canvasHeightFor(float outputWidth, float outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return kCanvasHeight;
  const float h = std::round(kCanvasWidth * outputHeight / outputWidth);
  return std::clamp(h, kCanvasHeight, kTallestCanvasHeight);
}

// The screen the canvas is shown on, as the backend reports it: the canvas's
// height, what the safe-area insets (a notch, a home bar) take of its top and
// bottom in canvas pixels, and whether it is a phone held sideways, which the
// game asks to turn upright.
struct Screen {
  float canvasHeight = kCanvasHeight;
  float safeTop = 0;
  float safeBottom = 0;
  bool sideways = false;

  Rect canvas() const { return {0, 0, kCanvasWidth, canvasHeight}; }
  friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace engine
