#pragma once

#include <SDL.h>

#include "engine/platform/Clock.h"

namespace engine::sdl {

// Keeps frames at the display's pace or at 60 a second, sleeping rather than
// spinning. With vsync the display already waits; the pacer only stops a
// display that does not (a hidden window) from running flat out.
class FramePacer {
 public:
  static constexpr double kFramesPerSecond = 60;
  // A stall (a dragged window, a debugger) counts as this much game time at most.
  static constexpr double kLongestFrameSeconds = 0.1;

  explicit FramePacer(bool vsync);

  // Waits until the next frame is due and returns the time since the last
  // one, for the engine's clock.
  Clock::Micros next();
  // After the loop slept because nothing was due: the time since the last
  // frame less one frame's, for the world's clock to pass without a frame,
  // so that the next frame comes at once and lasts one frame.
  Clock::Micros resumeAfterIdle();

 private:
  double seconds(Uint64 ticks) const { return static_cast<double>(ticks) / frequency_; }

  bool vsync_;
  double frequency_;
  Uint64 last_;
  Uint64 due_;
  bool first_ = true;
};

}  // namespace engine::sdl
