#include "engine/sdl/WindowLoop.h"

#include "engine/platform/Services.h"
#include "engine/scene/FrameRest.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

IdleWait idleWait(const FrameWake& wake, Clock::Micros now, int quietFrames) {
  const FrameRest rest = restAfterFrame(wake, now, quietFrames);
  if (!rest.rest) return {};
  if (!rest.until) return {.sleep = true, .timeoutMs = std::nullopt};
  return {.sleep = true, .timeoutMs = restMilliseconds(*rest.until, now)};
}

namespace {

// The canvas takes the window's aspect (a window has no safe area and is
// never a phone held sideways).
void followWindow(Services& services, const Window& window) {
  Screen screen = services.screen();
  screen.canvasHeight = window.letterbox().canvasHeight;
  services.setScreen(screen);
}

void sleepFor(const IdleWait& wait) {
  if (wait.timeoutMs) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(*wait.timeoutMs));
  } else {
    SDL_WaitEvent(nullptr);
  }
}

}  // namespace

WindowFrame::WindowFrame(World& world, Window& window)
    : world_(world), window_(window), events_(window, world) {}

bool WindowFrame::run(Clock::Micros dt) {
  followWindow(world_.services(), window_);
  world_.frame(dt);
  // A frame that shows what the window already shows is not drawn again.
  const bool repaint = events_.takeRepaint();
  const bool picturesCame = events_.takePicturesCame();
  if (!repaint && !picturesCame && !world_.drawListChanged() && shown_) return false;
  window_.show(world_.drawList(), repaint);
  shown_ = true;
  return true;
}

int runInWindow(World& world, Window& window, std::optional<int> frames,
                const std::function<void()>& beforeFrame) {
  WindowFrame frame(world, window);
  const EventPump& events = frame.events();
  FramePacer pacer(window.vsync());
  world.setDrawListWanted(true);
  const bool everyFrame = frames.has_value() || static_cast<bool>(beforeFrame);
  int quiet = 0;
  int ran = 0;
  while (!world.services().quitRequested() && (!frames || ran < *frames)) {
    frame.pumpEvents();
    // A closed window ends the run here, before a frame that might sleep.
    if (world.services().quitRequested()) break;
    if (events.paused()) {
      SDL_WaitEventTimeout(nullptr, 250);  // in the background: sleep until something happens
      pacer = FramePacer(window.vsync());  // and do not count the time away as game time
      continue;
    }
    if (beforeFrame) beforeFrame();
    frame.run(pacer.next());
    ++ran;
    quiet = world.frameChanged() ? 0 : quiet + 1;
    if (everyFrame) continue;
    const IdleWait wait = idleWait(world.nextWake(), world.services().clock().now(), quiet);
    if (!wait.sleep || world.services().quitRequested()) continue;
    sleepFor(wait);
    world.passIdleTime(pacer.resumeAfterIdle());
  }
  return ran;
}

}  // namespace engine::sdl
