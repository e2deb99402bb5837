/*
 * Scales the canvas by the tighter of the two output ratios and centres it, then derives the
 * whole-pixel rectangle it covers from the stored scale and offsets.
 */
#include "engine/draw/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, float canvasHeight) {
  Letterbox box;
  box.outputWidth = std::max(outputWidth, 1);
  box.outputHeight = std::max(outputHeight, 1);
  box.canvasHeight = canvasHeight;
  // With a canvas 1920 tall, a 1280 by 720 output takes 0.375 from its height: the canvas is 405
  // pixels wide, at x offset 438.
  box.scale = std::min(static_cast<float>(box.outputWidth) / kCanvasWidth,
                       static_cast<float>(box.outputHeight) / canvasHeight);
  // Whole-pixel offsets keep the canvas edges and the bars sharp.
  box.offsetX = std::round((static_cast<float>(box.outputWidth) - kCanvasWidth * box.scale) / 2);
  box.offsetY = std::round((static_cast<float>(box.outputHeight) - canvasHeight * box.scale) / 2);
  return box;
}

Rect Letterbox::canvasArea() const {
  const float right =
      std::min(std::round(offsetX + kCanvasWidth * scale), static_cast<float>(outputWidth));
  const float bottom =
      std::min(std::round(offsetY + canvasHeight * scale), static_cast<float>(outputHeight));
  return {offsetX, offsetY, right - offsetX, bottom - offsetY};
}

}  // namespace engine
