/*
 * Binds each scene's build index to a name and a one-argument builder, wrapping the builders that
 * also need settings or an export job.
 */
#include "app/scenes/Scenes.h"

#include "engine/scene/World.h"
#include "game/tools/CreateTXT.h"

namespace wordslice::app {

void registerScenes(engine::World& world, const Settings& settings, const ExportJob& job) {
  world.addScene(kBootScene, "boot", buildBootScene);
  world.addScene(kLanguageScene, "language", buildLanguageScene);
  world.addScene(kTitleScene, "title", buildTitleScene);
  // The lambdas capture by value because `settings` and `job` may be gone when they run.
  world.addScene(kMenuScene, "menu", [settings](engine::World& w) { buildMenuScene(w, settings); });
  world.addScene(kGameScene, "game", [settings](engine::World& w) { buildGameScene(w, settings); });
  world.addScene(kExportScene, CreateTXT::kSceneName,
                 [job](engine::World& w) { buildExportScene(w, job); });
}

}  // namespace wordslice::app
