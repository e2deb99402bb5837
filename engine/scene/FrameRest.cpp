/*
 * Decides after each frame whether a loop runs on or rests, and turns a rest's deadline into a
 * wait.
 */
#include "engine/scene/FrameRest.h"

#include <algorithm>
#include <climits>

#include "engine/scene/World.h"

namespace engine {

FrameRest restAfterFrame(const FrameWake& wake, Clock::Micros now, int quietFrames) {
  if (wake.nextFrame || quietFrames < kQuietFramesBeforeRest) return {};
  if (!wake.at) return {.rest = true, .until = std::nullopt};
  if (*wake.at <= now) return {};
  return {.rest = true, .until = *wake.at};
}

std::uint32_t restMilliseconds(Clock::Micros until, Clock::Micros now) {
  // Adding 999 before dividing rounds up: 1001 microseconds left give 2 ms, not 1; a past deadline
  // clamps to 0.
  const Clock::Micros ms = (until - now + 999) / 1000;
  return static_cast<std::uint32_t>(std::clamp<Clock::Micros>(ms, 0, INT_MAX));
}

}  // namespace engine
