#include "engine/sdl/FramePacer.h"

#include <algorithm>

namespace engine::sdl {

FramePacer::FramePacer(bool vsync)
    : vsync_(vsync),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()),
      due_(last_) {}

Clock::Micros FramePacer::next() {
  const auto period = static_cast<Uint64>(frequency_ / kFramesPerSecond);
  if (first_) {
    first_ = false;
    last_ = due_ = SDL_GetPerformanceCounter();
    return Clock::fromSeconds(1.0 / kFramesPerSecond);
  }
  // With vsync a frame may come a little early; without it, frames are due
  // one period after the other, so the rate averages 60 a second.
  const Uint64 slack = vsync_ ? static_cast<Uint64>(frequency_ * 0.002) : 0;
  due_ = vsync_ ? last_ + period - slack : due_ + period;
  Uint64 now = SDL_GetPerformanceCounter();
  if (now < due_) {
    const auto ms = static_cast<Uint32>(seconds(due_ - now) * 1000);
    if (ms > 0) SDL_Delay(ms);
    now = SDL_GetPerformanceCounter();
  } else if (now - due_ > period) {
    due_ = now;  // far behind: start counting again from here rather than rush
  }
  const double elapsed = std::min(seconds(now - last_), kLongestFrameSeconds);
  last_ = now;
  return Clock::fromSeconds(elapsed);
}

Clock::Micros FramePacer::resumeAfterIdle() {
  const auto period = static_cast<Uint64>(frequency_ / kFramesPerSecond);
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 idle = now - last_ > period ? now - last_ - period : 0;
  last_ = due_ = now - period;
  first_ = false;
  return Clock::fromSeconds(seconds(idle));
}

}  // namespace engine::sdl
