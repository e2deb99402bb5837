#pragma once

#include "engine/platform/Clock.h"

namespace engine::web {

// The game time a frame of the page covers: the wall time since the last
// one, at most kLongestFrame (a tab in the background, a debugger); after a
// rest (engine/scene/FrameRest), the time rested passes without a frame and
// the frame lasts one frame (`afterRest` gives both parts).
inline constexpr Clock::Micros kFrame = 16667;
inline constexpr Clock::Micros kLongestFrame = 100000;
struct FrameTime {
  Clock::Micros idle = 0;  // passes on the clock before the frame
  Clock::Micros frame = kFrame;
  friend bool operator==(const FrameTime&, const FrameTime&) = default;
};
FrameTime frameTime(Clock::Micros sinceLast, bool afterRest);

}  // namespace engine::web
