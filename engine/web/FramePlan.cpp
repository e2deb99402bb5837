/*
 * Decides whether the page's loop rests after a frame and how much game time a frame covers, from
 * the arguments alone.
 */
#include "engine/web/FramePlan.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine::web {

FramePlan planAfterFrame(const FrameWake& wake, Clock::Micros now, int quietFrames) {
  if (wake.nextFrame || quietFrames < kQuietFramesBeforeRest) return {};
  if (!wake.at) return {.rest = true, .until = std::nullopt};
  // A deadline already reached calls for a frame, not a rest.
  if (*wake.at <= now) return {};
  return {.rest = true, .until = *wake.at};
}

FrameTime frameTime(Clock::Micros sinceLast, bool afterRest) {
  const Clock::Micros since = std::max<Clock::Micros>(sinceLast, 0);
  // 500000 microseconds of rest give 483333 idle and a frame of 16667.
  if (afterRest) return {.idle = std::max<Clock::Micros>(since - kFrame, 0), .frame = kFrame};
  return {.idle = 0, .frame = std::min(since, kLongestFrame)};
}

}  // namespace engine::web
