#include "app/scenes/Scenes.h"

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/scenes/BackKeyControl.h"

namespace wordslice::app {
namespace {

// The back key's component goes on the scene's root, unless the key does
// nothing there.
void addBackKey(engine::Node& root, const BackKey& back) {
  if (back.does == BackKey::Does::Nothing) return;
  root.addComponent<BackKeyControl>().backScene =
      back.does == BackKey::Does::Quit ? BackKeyControl::kQuitGame : back.scene;
}

}  // namespace

void registerScenes(engine::World& world, const Settings& settings, const ExportJob& job) {
  const auto setup = std::make_shared<const SceneSetup>(SceneSetup{settings, job});
  for (const Scene& scene : kScenes) {
    world.addScene(scene.buildIndex, std::string(scene.name), [&scene, setup](engine::World& w) {
      addBackKey(scene.build(w, *setup), scene.back);
    });
  }
}

}  // namespace wordslice::app
