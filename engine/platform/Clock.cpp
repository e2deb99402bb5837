/*
 * Turns seconds into whole microseconds and moves the clock on by one frame at a time.
 */
#include "engine/platform/Clock.h"

#include <cmath>

namespace engine {

Clock::Micros Clock::fromSeconds(double seconds) {
  // Written as a negation so that NaN gives 0 too.
  if (!(seconds > 0)) return 0;
  return static_cast<Micros>(std::llround(seconds * 1e6));
}

void Clock::advance(Micros delta) {
  delta_ = delta < 0 ? 0 : delta;
  now_ += delta_;
  ++frames_;
}

}  // namespace engine
