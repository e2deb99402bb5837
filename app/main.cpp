#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/AssetLocation.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/FirstScene.h"
#include "app/GameName.h"
#include "app/HouseAds.h"
#include "app/Settings.h"
#include "app/Version.h"
#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/PackagedAssets.h"
#include "engine/sdl/QuitSignals.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlLinks.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowLoop.h"
#include "game/levels/LevelPack.h"
#include "game/persistence/SavesXMLLogic.h"

namespace {

using namespace wordslice::app;
namespace sdl = engine::sdl;

// How this run shows the game.
enum class Mode {
  Window,      // a real window on the display, on the real clock
  Screenshot,  // N frames on a virtual clock, then a PNG of the canvas; no display needed
  Headless,    // N frames on a virtual clock and nothing drawn (CI, tools)
};

Mode modeFor(const CommandLine& options) {
  if (!options.screenshot.empty()) return Mode::Screenshot;
  if (options.frames && !options.windowGiven) return Mode::Headless;
  return Mode::Window;
}

std::string finalScene(const engine::World& world) {
  return "scene " + std::to_string(world.activeBuildIndex()) + " \"" + world.activeSceneName() +
         "\"";
}

// SDL for the run: video only for a window, so that the other runs work on
// machines with no display. False, with a message, if it cannot start.
bool startSdl(Mode mode, std::optional<sdl::SdlSession>& session) {
  if (mode == Mode::Headless) return true;
  try {
    session.emplace(mode == Mode::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0);
  } catch (const sdl::SdlError& e) {
    if (mode == Mode::Window) {
      std::fprintf(stderr, "%s: no display to open a window on (%s); --frames N runs without one\n",
                   kGameName, SDL_GetError());
    } else {
      std::fprintf(stderr, "%s: %s\n", kGameName, e.what());
    }
    return false;
  }
  if (mode == Mode::Window && !sdl::hasDisplay()) {
    std::fprintf(stderr, "%s: no display to open a window on; --frames N runs without one\n",
                 kGameName);
    return false;
  }
  return true;
}

// The settings from the game's assets; what is wrong with them goes to
// `problems`, to be logged once the log exists.
Settings readSettings(const std::string& assetRoot, const std::string& index,
                      std::vector<std::string>& problems) {
  const auto text = sdl::PackagedAssets(assetRoot, index).read("settings.ini");
  if (!text) problems.push_back("settings.ini is missing from the assets");
  Settings settings = parseSettings(text.value_or(""), problems);
  overrideFromEnvironment(settings);
  return settings;
}

// The data directory, made if need be; empty, with a message, if there is none.
std::string dataDirectory(const CommandLine& options) {
  std::string dir = options.dataDir.empty() ? sdl::preferencePath(kGameName) : options.dataDir;
  std::string problem = std::string("SDL gives no data directory: ") + SDL_GetError();
  if (dir.empty() || !ensureDirectory(dir, problem)) {
    std::fprintf(stderr, "%s: cannot use the data directory '%s': %s\n", kGameName, dir.c_str(),
                 problem.c_str());
    return {};
  }
  return dir;
}

engine::Backends makeBackends(const CommandLine& options, Mode mode, const std::string& assetRoot,
                              const std::string& index) {
  // Level folders come from the level pack; sounds, fonts and settings from
  // the game's own assets.
  std::vector<std::unique_ptr<engine::AssetSource>> layers;
  if (options.levelsDir.empty()) {
    layers.push_back(std::make_unique<sdl::PackagedAssets>(assetRoot, index, "levels"));
  } else {
    layers.push_back(std::make_unique<engine::FolderAssetSource>(options.levelsDir));
  }
  layers.push_back(std::make_unique<sdl::PackagedAssets>(assetRoot, index));
  engine::Backends backends;
  backends.assets = std::make_unique<engine::LayeredAssetSource>(std::move(layers));
  if (mode == Mode::Window) {
    backends.audio = std::make_unique<sdl::SdlAudio>();
    backends.links = std::make_unique<sdl::SdlLinks>();
  }
  // House ads in place of a real network, unless they are turned off.
  if (!options.noAds) {
    backends.ads = std::make_unique<engine::ads::LocalAdNetwork>(houseAdConfig());
  }
  return backends;
}

// The services of the run, with the settings read on the way; null, with a
// message, if the game cannot run.
std::unique_ptr<engine::Services> makeServices(const CommandLine& options, Mode mode,
                                               Settings& settings) {
  // The game's assets are read through SDL and the index the build made of
  // them, exactly as a phone reads them out of its package.
  const auto candidates = assetCandidates(sdl::executableFolder());
  const std::optional<AssetLocation> assets = findAssets(candidates);
  const auto index = assets ? sdl::readThroughSdl(assets->index) : std::nullopt;
  if (!index) {
    std::fprintf(stderr, "%s: the game's assets are missing: no %s", kGameName,
                 candidates.front().index.c_str());
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      std::fprintf(stderr, " nor %s", candidates[i].index.c_str());
    }
    std::fprintf(stderr, "; install the game again, or build it again\n");
    return nullptr;
  }
  const std::string& assetRoot = assets->root;
  // The settings come before the services, which need the application's identifier.
  std::vector<std::string> problems;
  settings = readSettings(assetRoot, *index, problems);
  const std::string dataDir = dataDirectory(options);
  if (dataDir.empty()) return nullptr;

  auto services = std::make_unique<engine::Services>(
      engine::ServicesConfig{dataDir, settings.applicationIdentifier,
                             options.seed.value_or(std::random_device{}())},
      makeBackends(options, mode, assetRoot, *index));
  services->log().addSink(engine::stderrSink());
  for (const std::string& problem : problems) services->log().error(problem);
  // Levels past a gap in the pack's numbering are never played; say so once.
  if (const std::string gap = wordslice::levelGapLine(services->resources()); !gap.empty())
    services->log().warning(gap);
  wordslice::SavesXMLLogic::CleanUpInterruptedSaves();
  // Labels are fitted with the typeface they are drawn in, when they are drawn.
  if (mode != Mode::Headless) {
    services->setTextMeasure(
        std::make_unique<sdl::TtfTextMeasure>(services->resources(), services->log()));
  }
  return services;
}

int runInWindow(engine::World& world, const CommandLine& options,
                const std::function<void()>& beforeFrame, sdl::QuitSignals& signals) {
  std::optional<sdl::Window> window;
  try {
    window.emplace(sdl::WindowOptions{.width = options.window.width,
                                      .height = options.window.height,
                                      .title = kGameTitle,
                                      .software = false,
                                      .icon = kWindowIcon},
                   world.services().resources(), world.services().log());
  } catch (const sdl::SdlError& e) {
    std::fprintf(stderr, "%s: %s\n", kGameName, e.what());
    return 1;
  }
  // A quit signal closes the window, waking the loop if it sleeps.
  const sdl::QuitSignals::WakeHook quitOnSignal(signals, sdl::pushQuitEvent);
  // The built-in player acts every frame; without it the window sleeps while nothing changes.
  const int ran = sdl::runInWindow(world, *window, options.frames,
                                   options.autoplay ? beforeFrame : std::function<void()>{});
  if (options.frames) {
    std::printf("%s: %d frames run in a window, ending in %s\n", kGameName, ran,
                finalScene(world).c_str());
  }
  return 0;
}

// Without a window the game runs as fast as it can, on a virtual 60 Hz
// clock, until it quits, a quit signal comes or the frame count is reached; a
// screenshot is then the canvas drawn off screen, unless a signal cut the
// run short.
int runOffScreen(engine::World& world, const CommandLine& options, Mode mode,
                 const std::function<void()>& beforeFrame, const sdl::QuitSignals& signals) {
  engine::Services& services = world.services();
  std::optional<sdl::CanvasRenderer> canvas;
  if (mode == Mode::Screenshot) {
    canvas.emplace(services.resources(), services.log());
    world.setDrawListWanted(true);
  }
  const int frames = options.frames.value_or(300);
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  int ran = 0;
  for (; ran < frames && !services.quitRequested() && signals.received() == 0; ++ran) {
    beforeFrame();
    world.frame(dt);
  }
  if (mode == Mode::Headless) {
    std::printf("%s: %d frames run without a window, ending in %s\n", kGameName, ran,
                finalScene(world).c_str());
    return 0;
  }
  if (signals.received() != 0) return 1;
  if (ran == 0) world.buildDrawList();
  canvas->draw(world.drawList());
  if (!canvas->savePng(options.screenshot)) return 1;
  std::printf("%s: wrote %s, the %dx%d canvas after %d frames in %s\n", kGameName,
              options.screenshot.c_str(), canvas->surface()->w, canvas->surface()->h, ran,
              finalScene(world).c_str());
  return 0;
}

int run(const CommandLine& options, Mode mode, sdl::QuitSignals& signals) {
  std::optional<sdl::SdlSession> session;
  if (!startSdl(mode, session)) return 1;
  Settings settings;
  const std::unique_ptr<engine::Services> services = makeServices(options, mode, settings);
  if (!services) return 1;

  engine::World world(*services);
  registerScenes(world, settings, {options.exportPrefix, options.exportFrom, options.exportCount});
  requestFirstScene(world, options.scene);

  // The built-in player, when asked for, taps before every frame.
  std::optional<Autoplayer> player;
  if (options.autoplay) player.emplace(Autoplayer::Options{.seed = options.seed.value_or(1)});
  const auto beforeFrame = [&player, &world] {
    if (player) player->step(world);
  };
  return mode == Mode::Window ? runInWindow(world, options, beforeFrame, signals)
                              : runOffScreen(world, options, mode, beforeFrame, signals);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all, before SDL or any thread starts: SIGINT and SIGTERM are
  // taken by a thread of their own from here on.
  sdl::QuitSignals signals;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s\n%s", kGameName, parsed.error.c_str(), usage());
    return 2;
  }
  if (parsed.options.version) {
    std::printf("%s %s\n", kGameName, kVersion);
    return 0;
  }
  if (parsed.options.help) {
    std::fputs(help().c_str(), stdout);
    return 0;
  }
  const int status = run(parsed.options, modeFor(parsed.options), signals);
  // The game has ended as a closed window ends it; if a signal asked for
  // that, the process now ends by it.
  signals.endByReceivedSignal();
  return status;
}
