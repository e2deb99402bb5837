#include "game/scenes/AndroidBackButton.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace wordslice {

void AndroidBackButton::start() { numScene = world().activeBuildIndex(); }

void AndroidBackButton::update() {
  if (!services().input().backKeyDown()) return;
  // There is no scene before the first one: the back key quits there too.
  if (numScene == kQuitScene || numScene <= kBootScene) {
    services().requestQuit();
  } else {
    world().loadScene(numScene - 1);
  }
}

}  // namespace wordslice
