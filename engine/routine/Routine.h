#pragma once

#include <exception>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/routine/Coroutine.h"

namespace engine {

// What a suspended routine waits for.
struct Wait {
  enum class Kind { NextFrame, Duration };
  Kind kind = Kind::NextFrame;
  Clock::Micros duration = 0;
};

// A delayed routine: a coroutine that a component starts with startRoutine().
// The Routine owns the coroutine's frame and destroys it when it goes.
// It runs at once up to its first co_await, then the frame loop resumes it:
//   co_await seconds(0.3f);  // in the first later frame whose clock has
//                            // reached 0.3 s after the wait began
//   co_await nextFrame();    // in the next frame
class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // What it waits for since it last stopped; only while it is not done.
  const Wait& waitingFor() const { return handle_.promise().wait; }
  // Runs it on to its next co_await or its end.
  // (Through a copy: the Coroutines TS's handle resumes only when not const.)
  void resume() const {
    Handle h = handle_;
    h.resume();
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits at least one frame, and until the clock has moved on by `s` seconds.
inline detail::WaitAwaiter seconds(float s) {
  return {Wait{Wait::Kind::Duration, Clock::fromSeconds(s)}};
}
inline detail::WaitAwaiter nextFrame() { return {Wait{Wait::Kind::NextFrame, 0}}; }

}  // namespace engine
