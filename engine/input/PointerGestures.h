#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class ScrollView;
class World;

// The innermost active scroll view whose viewport (inside every enclosing
// clip) holds the canvas point; null if there is none, or if it lies under
// an open modal.
ScrollView* scrollViewAt(const World& world, Vec2 canvasPoint);

// One pointer (the mouse, or the first finger down) in canvas coordinates,
// turned into taps and drags. A press released without moving further than
// kDragThreshold from where it went down is a tap at the press point, queued
// for the next frame's hit test. Past the threshold it is a drag: it scrolls
// the scroll view under the press point with the pointer, and its release
// taps nothing.
class PointerGestures {
 public:
  static constexpr float kDragThreshold = 24;  // canvas pixels

  explicit PointerGestures(World& world) : world_(world) {}

  void press(Vec2 at);
  void move(Vec2 to);
  void release(Vec2 at);
  // The pointer went away (the window lost it): no tap, the drag ends.
  void cancel();
  // A mouse wheel: scrolls the view under the point by `delta` canvas pixels.
  void wheel(Vec2 at, Vec2 delta);

  bool pressed() const { return pressed_; }

 private:
  World& world_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 start_;
  Vec2 last_;
  Handle<ScrollView> scrolled_;
};

}  // namespace engine
