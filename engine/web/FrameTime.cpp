/*
 * Splits the wall time since the last frame into idle time and frame time, neither ever negative.
 */
#include "engine/web/FrameTime.h"

#include <algorithm>

namespace engine::web {

FrameTime frameTime(Clock::Micros sinceLast, bool afterRest) {
  const Clock::Micros since = std::max<Clock::Micros>(sinceLast, 0);
  // After a rest of 50000, idle is 33333 and the frame 16667.
  if (afterRest) return {.idle = std::max<Clock::Micros>(since - kFrame, 0), .frame = kFrame};
  return {.idle = 0, .frame = std::min(since, kLongestFrame)};
}

}  // namespace engine::web
