#include "app/scenes/Scenes.h"

#include "engine/scene/World.h"

namespace wordslice::app {

void registerScenes(engine::World& world, const Settings& /*settings*/) {
  world.addScene(kBootScene, "boot", buildBootScene);
}

}  // namespace wordslice::app
