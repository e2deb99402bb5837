#include <charconv>
#include <random>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/Settings.h"
#include "app/scenes/Scenes.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "game/persistence/SavesXMLLogic.h"

namespace {

using namespace wordslice::app;

// Starts at --scene: a build index or a scene name.
void requestFirstScene(engine::World& world, const std::string& scene) {
  if (scene.empty()) {
    world.loadScene(kBootScene);
    return;
  }
  int index = 0;
  const char* end = scene.data() + scene.size();
  if (auto [ptr, ec] = std::from_chars(scene.data(), end, index); ec == std::errc{} && ptr == end) {
    world.loadScene(index);
  } else {
    world.loadScene(scene);
  }
}

// The settings come before the services, which need the application's
// identifier; their problems are logged once the log exists.
Settings loadSettings(std::vector<std::string>& problems) {
  const auto text = engine::FolderAssetSource(WORDSLICE_ASSET_DIR).read("settings.ini");
  if (!text) problems.push_back("settings.ini is missing from the assets");
  return parseSettings(text.value_or(""), problems);
}

int run(const CommandLine& options) {
  std::vector<std::string> settingsProblems;
  const Settings settings = loadSettings(settingsProblems);
  const std::string dataDir = options.dataDir.empty() ? defaultDataDirectory() : options.dataDir;
  if (dataDir.empty() || !ensureDirectory(dataDir)) {
    std::fprintf(stderr, "wordslice: cannot use the data directory '%s'\n", dataDir.c_str());
    return 1;
  }
  const std::string levels = options.levelsDir.empty() ? WORDSLICE_ASSET_DIR "/levels" : options.levelsDir;

  // Level folders come from the level pack; sounds, fonts and settings from
  // the game's own assets.
  std::vector<std::unique_ptr<engine::AssetSource>> layers;
  layers.push_back(std::make_unique<engine::FolderAssetSource>(levels));
  layers.push_back(std::make_unique<engine::FolderAssetSource>(WORDSLICE_ASSET_DIR));
  engine::Backends backends;
  backends.assets = std::make_unique<engine::LayeredAssetSource>(std::move(layers));
  engine::Services services(
      {dataDir, settings.applicationIdentifier, options.seed.value_or(std::random_device{}())},
      std::move(backends));
  services.log().addSink(engine::stderrSink());
  for (const std::string& problem : settingsProblems) services.log().error(problem);
  wordslice::SavesXMLLogic::CleanUpInterruptedSaves();

  engine::World world(services);
  registerScenes(world, settings);
  requestFirstScene(world, options.scene);

  // Without a window the game runs headless: as fast as it can, on a virtual
  // 60 Hz clock, until it quits or the frame count is reached.
  const int frames = options.frames.value_or(300);
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  int ran = 0;
  for (; ran < frames && !services.quitRequested(); ++ran) world.frame(dt);
  std::printf("wordslice: %d frames run without a window, ending in scene %d \"%s\"\n", ran,
              world.activeBuildIndex(), world.activeSceneName().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParseResult parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "wordslice: %s\n%s", parsed.error.c_str(), usage());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(usage(), stdout);
    return 0;
  }
  if (!parsed.options.screenshot.empty() || parsed.options.autoplay) {
    std::fprintf(stderr, "wordslice: --screenshot and --autoplay need the window backend\n");
    return 2;
  }
  return run(parsed.options);
}
