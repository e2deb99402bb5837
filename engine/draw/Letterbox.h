#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where the canvas, 1080 wide and as tall as the screen's aspect makes it
// (engine/platform/Screen), sits on an output of some pixel size: scaled to
// fit whole and centred, with bars on the sides that are left over.
struct Letterbox {
  int outputWidth = static_cast<int>(kCanvasWidth);
  int outputHeight = static_cast<int>(kCanvasHeight);
  float canvasHeight = kCanvasHeight;
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;

  static Letterbox fit(int outputWidth, int outputHeight, float canvasHeight = kCanvasHeight);
  Rect canvas() const { return {0, 0, kCanvasWidth, canvasHeight}; }

  Vec2 toCanvas(Vec2 output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
  }
  Vec2 toOutput(Vec2 canvas) const {
    return {canvas.x * scale + offsetX, canvas.y * scale + offsetY};
  }
  Rect toOutput(const Rect& canvas) const {
    return {canvas.x * scale + offsetX, canvas.y * scale + offsetY, canvas.w * scale,
            canvas.h * scale};
  }
  // The canvas on the output, in whole pixels.
  Rect canvasArea() const;
  friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace engine
