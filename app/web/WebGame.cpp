#include "app/web/WebGame.h"

#include <random>
#include <utility>
#include <vector>

#include "app/FirstScene.h"
#include "app/HouseAds.h"
#include "app/scenes/Scenes.h"
#include "engine/ads/LocalAdNetwork.h"
#include "game/levels/LevelPack.h"
#include "game/persistence/SavesXMLLogic.h"

namespace wordslice::app {

void WebGame::start(const std::string& assetRoot, const std::string& dataDir,
                    engine::Backends backends, const std::function<void(engine::Log&)>& addSinks) {
  std::vector<std::string> problems;
  const auto text = engine::FolderAssetSource(assetRoot).read("settings.ini");
  if (!text) problems.emplace_back("settings.ini is missing from the assets");
  settings = parseSettings(text.value_or(""), problems);

  // Level folders come from the level pack; sounds, fonts and settings from
  // the game's own assets.
  std::vector<std::unique_ptr<engine::AssetSource>> layers;
  layers.push_back(std::make_unique<engine::FolderAssetSource>(assetRoot + "/levels"));
  layers.push_back(std::make_unique<engine::FolderAssetSource>(assetRoot));
  backends.assets = std::make_unique<engine::LayeredAssetSource>(std::move(layers));
  // House ads in place of a real network, unless they are turned off.
  if (!options.noAds) backends.ads = std::make_unique<engine::ads::LocalAdNetwork>(houseAdConfig());

  services = std::make_unique<engine::Services>(
      engine::ServicesConfig{dataDir, settings.applicationIdentifier,
                             options.seed.value_or(std::random_device{}())},
      std::move(backends));
  addSinks(services->log());
  for (const std::string& problem : problems) services->log().error(problem);
  // Levels past a gap in the pack's numbering are never played; say so once.
  if (const std::string gap = levelGapLine(services->resources()); !gap.empty())
    services->log().warning(gap);
  SavesXMLLogic::CleanUpInterruptedSaves();

  world = std::make_unique<engine::World>(*services);
  registerScenes(*world, settings, {options.exportPrefix, options.exportFrom, options.exportCount});
  requestFirstScene(*world, options.scene);
  if (options.autoplay) player.emplace(Autoplayer::Options{.seed = options.seed.value_or(1)});
}

void WebGame::beforeFrame() {
  if (player && world) player->step(*world);
}

}  // namespace wordslice::app
