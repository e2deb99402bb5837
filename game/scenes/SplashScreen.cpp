/*
 * Waits, then loads the next scene unless a tap has already requested one.
 */
#include "game/scenes/SplashScreen.h"

#include "engine/scene/World.h"

namespace wordslice {

engine::Routine SplashScreen::goOn() {
  co_await engine::seconds(seconds);
  if (!world().sceneLoadPending()) world().loadScene(nextScene);
}

}  // namespace wordslice
