#include "engine/sdl/WindowLoop.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

int runInWindow(World& world, Window& window, std::optional<int> frames,
                const std::function<void()>& beforeFrame) {
  EventPump events(window, world);
  FramePacer pacer(window.vsync());
  world.setDrawListWanted(true);
  int ran = 0;
  while (!world.services().quitRequested() && (!frames || ran < *frames)) {
    events.pump();
    if (events.paused()) {
      SDL_WaitEventTimeout(nullptr, 250);  // in the background: sleep until something happens
      pacer = FramePacer(window.vsync());  // and do not count the time away as game time
      continue;
    }
    if (beforeFrame) beforeFrame();
    world.frame(pacer.next());
    window.show(world.drawList());
    ++ran;
  }
  return ran;
}

}  // namespace engine::sdl
