#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace wordslice::app {

// Shows nothing and goes on to the language scene at once.
void buildBootScene(engine::World& world) {
  world.createRoot("Boot").setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  world.loadScene(kLanguageScene);
}

}  // namespace wordslice::app
