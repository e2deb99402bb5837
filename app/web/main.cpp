// The game in a web page: the command line comes from the page's URL (the
// page hands it to main), the assets from the packaged files under /assets,
// the saves from /data, which the browser keeps in IndexedDB.
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameName.h"
#include "app/HouseAds.h"
#include "app/Settings.h"
#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/web/CanvasTextMeasure.h"
#include "engine/web/ConsoleLog.h"
#include "engine/web/PageLoop.h"
#include "engine/web/WebAudio.h"
#include "game/levels/LevelPack.h"
#include "game/persistence/SavesXMLLogic.h"
#include "game/scenes/LangList.h"

namespace {

using namespace wordslice::app;

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

// What the page runs, alive as long as the page.
struct Game {
  CommandLine options;
  Settings settings;
  std::unique_ptr<engine::Services> services;
  std::unique_ptr<engine::World> world;
  std::optional<Autoplayer> player;
};

Game& game() {
  static Game g;
  return g;
}

// Starts at --scene: a build index or a scene name; a scene started directly
// speaks the stored language, as it would after the language scene.
void requestFirstScene(engine::World& world, const std::string& scene) {
  if (scene.empty()) {
    world.loadScene(kBootScene);
    return;
  }
  const bool saved = engine::services().fileExists(wordslice::SavesXMLLogic::SavePath());
  if (const auto stored = saved ? wordslice::SavesXMLLogic::LoadSave() : std::nullopt)
    wordslice::LangList::UseStoredLanguage(stored->languageCount);
  int index = 0;
  const char* end = scene.data() + scene.size();
  if (auto [ptr, ec] = std::from_chars(scene.data(), end, index); ec == std::errc{} && ptr == end) {
    world.loadScene(index);
  } else {
    world.loadScene(scene);
  }
}

engine::Backends makeBackends(const CommandLine& options) {
  // Level folders come from the level pack; sounds, fonts and settings from
  // the game's own assets.
  std::vector<std::unique_ptr<engine::AssetSource>> layers;
  layers.push_back(std::make_unique<engine::FolderAssetSource>(std::string(kAssets) + "/levels"));
  layers.push_back(std::make_unique<engine::FolderAssetSource>(kAssets));
  engine::Backends backends;
  backends.assets = std::make_unique<engine::LayeredAssetSource>(std::move(layers));
  backends.audio = std::make_unique<engine::web::WebAudio>();
  backends.links = std::make_unique<engine::web::WebLinks>();
  // House ads in place of a real network, unless they are turned off.
  if (!options.noAds) backends.ads = std::make_unique<engine::ads::LocalAdNetwork>(houseAdConfig());
  return backends;
}

// Once the saves are read and the font is loaded: the services, the scenes
// and the world.
engine::World* start() {
  Game& g = game();
  std::vector<std::string> problems;
  const auto text = engine::FolderAssetSource(kAssets).read("settings.ini");
  if (!text) problems.emplace_back("settings.ini is missing from the assets");
  g.settings = parseSettings(text.value_or(""), problems);
  g.services = std::make_unique<engine::Services>(
      engine::ServicesConfig{kData, g.settings.applicationIdentifier,
                             g.options.seed.value_or(std::random_device{}())},
      makeBackends(g.options));
  engine::Services& services = *g.services;
  services.log().addSink(engine::web::consoleSink());
  for (const std::string& problem : problems) services.log().error(problem);
  if (const std::string gap = wordslice::levelGapLine(services.resources()); !gap.empty())
    services.log().warning(gap);
  wordslice::SavesXMLLogic::CleanUpInterruptedSaves();
  // Labels are fitted with the typeface they are drawn in.
  services.setTextMeasure(std::make_unique<engine::web::CanvasTextMeasure>());

  g.world = std::make_unique<engine::World>(services);
  registerScenes(*g.world, g.settings,
                 {g.options.exportPrefix, g.options.exportFrom, g.options.exportCount});
  requestFirstScene(*g.world, g.options.scene);
  if (g.options.autoplay) g.player.emplace(Autoplayer::Options{.seed = g.options.seed.value_or(1)});
  return g.world.get();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", kGameName, parsed.error.c_str());
    return 2;
  }
  game().options = parsed.options;
  const engine::web::PageSetup setup{
      .dataDirectory = kData,
      .regularFont = std::string(kAssets) + "/fonts/DejaVuSans.ttf",
      .boldFont = std::string(kAssets) + "/fonts/DejaVuSans-Bold.ttf"};
  std::function<void()> beforeFrame;
  if (parsed.options.autoplay) {
    beforeFrame = [] {
      Game& g = game();
      if (g.player && g.world) g.player->step(*g.world);
    };
  }
  engine::web::runPage(setup, start, beforeFrame);
  return 0;
}
