#include "app/GameStartup.h"

#include <random>
#include <utility>

#include "app/FirstScene.h"
#include "app/HouseAds.h"
#include "app/scenes/Scenes.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/input/HitTest.h"
#include "game/levelpack/LevelPack.h"
#include "game/persistence/SaveStore.h"

namespace wordslice::app {
namespace {

// The settings of the build; what is wrong with them goes to `problems`, to
// be logged once the log exists.
Settings readSettings(const engine::AssetSource* gameAssets, std::vector<std::string>& problems) {
  const auto text = gameAssets != nullptr ? gameAssets->read("settings.ini") : std::nullopt;
  if (!text) problems.emplace_back("settings.ini is missing from the assets");
  Settings settings = parseSettings(text.value_or(""), problems);
  overrideFromEnvironment(settings);
  return settings;
}

}  // namespace

Game startGame(const CommandLine& options, GameBackends backends) {
  Game game;
  // The settings come before the services, which need the application's identifier.
  std::vector<std::string> problems;
  game.settings = readSettings(backends.gameAssets.get(), problems);

  // Level folders come from the level pack; sounds, fonts and settings from
  // the game's own assets.
  std::vector<std::unique_ptr<engine::AssetSource>> layers;
  if (backends.levels) layers.push_back(std::move(backends.levels));
  if (backends.gameAssets) layers.push_back(std::move(backends.gameAssets));
  // House ads in place of a real network, unless they are turned off.
  if (!backends.ads && !options.noAds)
    backends.ads =
        std::make_unique<engine::ads::LocalAdNetwork>(houseAdConfig(backends.pictureExtension));
  game.services = std::make_unique<engine::Services>(
      engine::ServicesConfig{backends.dataDirectory, game.settings.applicationIdentifier,
                             options.seed.value_or(std::random_device{}()), backends.hasBackKey,
                             backends.buildsInSteps},
      engine::Backends{std::make_unique<engine::LayeredAssetSource>(std::move(layers)),
                       std::move(backends.audio), std::move(backends.links),
                       std::move(backends.ads)});
  engine::Log& log = game.services->log();
  for (engine::Log::Sink& sink : backends.logSinks) log.addSink(std::move(sink));
  for (const std::string& problem : problems) log.error(problem);
  // Levels past a gap in the pack's numbering are never played; say so once.
  if (const std::string gap = levelGapLine(game.services->resources()); !gap.empty())
    log.warning(gap);
  SaveStore::cleanUpInterruptedSaves();

  game.world = std::make_unique<engine::World>(*game.services);
  game.world->setTapTargeting(engine::hitTest);
  registerScenes(*game.world, game.settings,
                 {options.exportPrefix, options.exportFrom, options.exportCount});
  requestFirstScene(*game.world, options.scene);
  if (options.autoplay) game.player.emplace(Autoplayer::Options{.seed = options.seed.value_or(1)});
  return game;
}

void Game::beforeFrame() {
  if (player && world) player->step(*world);
}

}  // namespace wordslice::app
