/*
 * Polls the back key on update and passes a press to goBack(), so key and on-screen control behave
 * alike.
 */
#include "game/scenes/BackKeyControl.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace wordslice {

void BackKeyControl::update() {
  if (services().input().backKeyDown()) goBack();
}

void BackKeyControl::goBack() {
  if (backScene == kQuitGame) {
    services().requestQuit();
  } else {
    world().loadScene(backScene);
  }
}

}  // namespace wordslice
