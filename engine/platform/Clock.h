#pragma once

#include <cstdint>

namespace engine {

// The engine's clock. It counts whole microseconds so that a run of equal
// frames adds up exactly; it never reads the wall clock.
class Clock {
 public:
  using Micros = std::int64_t;

  static Micros fromSeconds(double seconds);

  // Starts a new frame that lasts `delta` microseconds.
  void advance(Micros delta);
  // Time passes without a frame (a window that slept while nothing was due).
  void skip(Micros idle) { now_ += idle < 0 ? 0 : idle; }

  Micros now() const { return now_; }
  double time() const { return static_cast<double>(now_) / 1e6; }
  float deltaTime() const { return static_cast<float>(delta_) / 1e6f; }
  Micros delta() const { return delta_; }
  std::uint64_t frameCount() const { return frames_; }

 private:
  Micros now_ = 0;
  Micros delta_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
