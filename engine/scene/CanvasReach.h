#pragma once

#include "engine/core/Math.h"

namespace engine {

// Canvas pixels of allowance around what a node draws: the cull's own
// rounding, and the painter's snapping to output pixels.
inline constexpr float kDrawSlack = 2;

// Whether anything inside a clipping view of this canvas rectangle can show:
// what lies in a view that is off the canvas is neither drawn nor laid out.
inline bool clipReachesCanvas(const Rect& view, const Rect& canvas) {
  const float x1 = view.x + view.w;
  const float y1 = view.y + view.h;
  if (view.x > x1 || view.y > y1) return false;
  return view.x - kDrawSlack < canvas.x + canvas.w && x1 + kDrawSlack > canvas.x &&
         view.y - kDrawSlack < canvas.y + canvas.h && y1 + kDrawSlack > canvas.y;
}

}  // namespace engine
