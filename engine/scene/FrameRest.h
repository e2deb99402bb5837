#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/Clock.h"

namespace engine {

struct FrameWake;

// Frames that changed nothing, one after the other, before a loop rests: a
// frame that sets a flag for the next one's update() is followed by it.
inline constexpr int kQuietFramesBeforeRest = 2;

// What a loop that runs the world in real time (a window, a page) does after
// a frame: run the next one, or rest until input comes or, if `until` is set,
// the game's clock reaches it.
struct FrameRest {
  bool rest = false;
  std::optional<Clock::Micros> until{};  // on the game's clock
  friend bool operator==(const FrameRest&, const FrameRest&) = default;
};

// The loop's choice after a frame, given what the world has due (`wake`), the
// clock's time and how many frames in a row changed nothing (this one
// included): frames go on while anything changes or is due in the next frame
// or already; after kQuietFramesBeforeRest quiet ones, the loop rests until
// the earliest deadline, or until input when nothing is due.
FrameRest restAfterFrame(const FrameWake& wake, Clock::Micros now, int quietFrames);

// A rest until `until` as a wait of whole milliseconds from `now`, rounded up
// so that the loop never wakes before the deadline, at most INT_MAX.
std::uint32_t restMilliseconds(Clock::Micros until, Clock::Micros now);

}  // namespace engine
