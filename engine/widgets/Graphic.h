#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The least a control takes taps in: 44 CSS pixels, a finger's reach, on the
// narrowest phone the game is made for, 360 CSS pixels wide (3 canvas pixels
// each).
inline constexpr float kMinimumTouch = 44 * kCanvasWidth / 360;

// Something drawn in the node's rectangle. A raycast target takes taps for
// the control on its node or its nearest ancestor.
class Graphic : public Component {
 public:
  // component<Graphic>() finds an Image or a Text.
  using KindBase = Graphic;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  // The least size it takes taps in, centred on the node: a small control's
  // reach for a finger may be larger than its drawing.
  Vec2 minimumTouch{0, 0};

  // Where on the canvas it takes taps.
  Rect touchRect(const Rect& drawn) const {
    const float w = std::fmax(drawn.w, minimumTouch.x);
    const float h = std::fmax(drawn.h, minimumTouch.y);
    return {drawn.x + (drawn.w - w) / 2, drawn.y + (drawn.h - h) / 2, w, h};
  }
};

}  // namespace engine
