/*
 * Polls the back key on update; a press loads backScene, or requests quitting when it equals
 * kQuitGame.
 */
#include "game/scenes/AndroidBackButton.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace wordslice {

void AndroidBackButton::update() {
  if (!services().input().backKeyDown()) return;
  if (backScene == kQuitGame) {
    services().requestQuit();
  } else {
    world().loadScene(backScene);
  }
}

}  // namespace wordslice
