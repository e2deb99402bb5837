#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/Clock.h"
#include "engine/sdl/EventPump.h"

namespace engine {
class World;
struct FrameWake;
}  // namespace engine

namespace engine::sdl {

class Window;

// What the loop does after a frame: run the next one, or sleep until an
// event comes or, if `timeoutMs` is set, that many milliseconds have passed.
struct IdleWait {
  bool sleep = false;
  std::optional<std::uint32_t> timeoutMs{};
  friend bool operator==(const IdleWait&, const IdleWait&) = default;
};

// The engine's rest rule (engine/scene/FrameRest) after a frame, as the
// window waits for events: a rest until a deadline is a timeout of whole
// milliseconds, rounded up.
IdleWait idleWait(const FrameWake& wake, Clock::Micros now, int quietFrames);

// One frame of the game in its window, once the events are pumped: the
// world's frame, then the draw and the present when the frame changed what is
// drawn or the window needs it (its first frame, a repaint the window system
// asked for, pictures decoded ahead that came). The window loop runs it, and so do the window
// benchmarks.
class WindowFrame {
 public:
  WindowFrame(World& world, Window& window);

  // Handles every event waiting.
  void pumpEvents() { events_.pump(); }
  EventPump& events() { return events_; }
  // Runs one frame of `dt`; true if it was presented.
  bool run(Clock::Micros dt);

 private:
  World& world_;
  Window& window_;
  EventPump events_;
  bool shown_ = false;
};

// Runs the game in its window until it quits, the window is closed, or
// `frames` frames have been run: events, one frame of the world on the real
// clock, drawing when the frame changed what is drawn (or the window needs
// it), pacing. When nothing changes and nothing is due it sleeps (see
// idleWait); with a frame count or a `beforeFrame` step (the built-in
// player) it runs every frame. Returns the number of frames run.
int runInWindow(World& world, Window& window, std::optional<int> frames = std::nullopt,
                const std::function<void()>& beforeFrame = {});

}  // namespace engine::sdl
