#pragma once

#include <optional>

#include "engine/platform/Clock.h"

namespace engine {
struct FrameWake;
}

namespace engine::web {

// What the page's loop does in the browser's next animation frames: run a
// frame of the world, or skip them until input comes or, if `until` is set,
// the game's clock would reach it. The rule is the desktop window's
// (engine/sdl/WindowLoop's idleWait): frames go on while anything changes or
// is due in the next frame; after two quiet frames in a row the loop rests
// until the earliest deadline or the next input.
struct FramePlan {
  bool rest = false;
  std::optional<Clock::Micros> until{};  // on the game's clock
  friend bool operator==(const FramePlan&, const FramePlan&) = default;
};

inline constexpr int kQuietFramesBeforeRest = 2;

FramePlan planAfterFrame(const FrameWake& wake, Clock::Micros now, int quietFrames);

// The game time a frame of the page covers: the wall time since the last
// one, at most kLongestFrame (a tab in the background, a debugger); after a
// rest, the time rested passes without a frame and the frame lasts one
// frame (`afterRest` gives both parts).
inline constexpr Clock::Micros kFrame = 16667;
inline constexpr Clock::Micros kLongestFrame = 100000;
struct FrameTime {
  Clock::Micros idle = 0;  // passes on the clock before the frame
  Clock::Micros frame = kFrame;
  friend bool operator==(const FrameTime&, const FrameTime&) = default;
};
FrameTime frameTime(Clock::Micros sinceLast, bool afterRest);

}  // namespace engine::web
