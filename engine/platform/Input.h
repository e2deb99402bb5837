#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

// Input of one frame. Backends queue what happened since the last frame; the
// frame loop turns the queue into this frame's state.
class Input {
 public:
  // The back key is Escape; a phone's back key maps to it.
  void queueBackKey() { backQueued_ = true; }
  void queueTap(Vec2 canvasPoint) { taps_.push_back(canvasPoint); }

  // True during the frame in which the back key went down.
  bool backKeyDown() const { return backDown_; }
  // Something above the scene (a full-screen ad) took this frame's back key:
  // the scene does not see it.
  void swallowBackKey() { backDown_ = false; }

  // Called by the frame loop at the start of each frame.
  std::vector<Vec2> beginFrame();

 private:
  bool backQueued_ = false;
  bool backDown_ = false;
  std::vector<Vec2> taps_;
};

}  // namespace engine
