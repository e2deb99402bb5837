#include "app/scenes/Scenes.h"

#include <memory>
#include <string>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Style.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Modal.h"
#include "game/scenes/BackKeyControl.h"
#include "game/scenes/TurnUprightNotice.h"

namespace wordslice::app {
namespace {

// The back key's component goes on the scene's root, unless the key does
// nothing there.
void addBackKey(engine::Node& root, const BackKey& back) {
  if (back.does == BackKey::Does::Nothing) return;
  root.addComponent<BackKeyControl>().backScene =
      back.does == BackKey::Does::Quit ? BackKeyControl::kQuitGame : back.scene;
}

// Every scene has the notice that asks for the phone upright, above its
// windows and the ads.
void addTurnUprightNotice(engine::Node& root) {
  engine::Node& notice =
      kit::anchored(kit::panel(root, paths::kTurnUpright.name(), {},
                               {engine::kCanvasWidth, engine::kCanvasHeight}, style::kNight),
                    kit::Edge::kFill);
  notice.addComponent<engine::Modal>().layer = engine::Modal::kAds + 1;
  // A phone on its side, and the way to turn it.
  kit::panel(notice, "Phone", {0, -300, 0}, {560, 320}, style::kWhite, 52);
  kit::panel(notice, "Screen", {0, -300, 0}, {460, 250}, style::kNight, 20);
  kit::label(notice, "Turn", "↻", {0, -300, 0}, {240, 240}, 170, style::kWhite, true);
  auto& logic = root.addComponent<TurnUprightNotice>();
  logic.notice = notice;
  logic.label = kit::label(notice, paths::kTurnUprightText.name(), "", {0, 180, 0}, {940, 440}, 100,
                           style::kWhite, true);
  notice.setActive(false);
}

}  // namespace

void registerScenes(engine::World& world, const Settings& settings, const ExportJob& job) {
  const auto setup = std::make_shared<const SceneSetup>(SceneSetup{settings, job});
  for (const Scene& scene : kScenes) {
    world.addScene(scene.buildIndex, std::string(scene.name), [&scene, setup](engine::World& w) {
      engine::Node& root = scene.build(w, *setup);
      addBackKey(root, scene.back);
      addTurnUprightNotice(root);
    });
  }
}

}  // namespace wordslice::app
