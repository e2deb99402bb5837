#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetLocation.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/GameName.h"
#include "app/GameStartup.h"
#include "app/Version.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/GlRendererProbe.h"
#include "engine/sdl/PackagedAssets.h"
#include "engine/sdl/QuitSignals.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlLinks.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowLoop.h"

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

// The game on SDL's backends; empty, with a message, if it cannot run.
std::optional<Game> startOnSdl(const CommandLine& options, Mode mode) {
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
    return std::nullopt;
  }
  const std::string& assetRoot = assets->root;
  GameBackends backends{.dataDirectory = dataDirectory(options)};
  if (backends.dataDirectory.empty()) return std::nullopt;
  if (options.levelsDir.empty()) {
    backends.levels = std::make_unique<sdl::PackagedAssets>(assetRoot, *index, "levels");
  } else {
    backends.levels = std::make_unique<engine::FolderAssetSource>(options.levelsDir);
  }
  backends.gameAssets = std::make_unique<sdl::PackagedAssets>(assetRoot, *index);
  if (mode == Mode::Window) {
    backends.audio = std::make_unique<sdl::SdlAudio>();
    backends.links = std::make_unique<sdl::SdlLinks>();
  }
  backends.logSinks.push_back(engine::stderrSink());
  Game game = startGame(options, std::move(backends));
  // Labels are fitted with the typeface they are drawn in, when they are drawn.
  if (mode != Mode::Headless) {
    game.services->setTextMeasure(
        std::make_unique<sdl::TtfTextMeasure>(game.services->resources(), game.services->log()));
  }
  return game;
}

int runInWindow(engine::World& world, const CommandLine& options,
                const std::function<void()>& beforeFrame, sdl::QuitSignals& signals,
                sdl::GlRendererProbe* glProbe) {
  std::optional<sdl::Window> window;
  try {
    window.emplace(sdl::WindowOptions{.width = options.window.width,
                                      .height = options.window.height,
                                      .title = kGameTitle,
                                      .software = false,
                                      .icon = kWindowIcon,
                                      .decodeAhead = true,
                                      .glProbe = glProbe},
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
    // With --window the picture is of a screen that size: the canvas takes
    // its aspect and is fitted into it.
    sdl::OutputSize output;
    if (options.windowGiven) {
      output = {options.window.width, options.window.height};
      engine::Screen screen = services.screen();
      screen.canvasHeight = engine::canvasHeightFor(static_cast<float>(output.width),
                                                    static_cast<float>(output.height));
      services.setScreen(screen);
    }
    canvas.emplace(services.resources(), services.log(), sdl::FontFiles{},
                   engine::limits::kPictureMemoryBudget, output);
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
  // Which OpenGL the display has is asked on a thread of its own while SDL
  // starts and the game loads, so that the window need not make an OpenGL
  // renderer to find out (unless SDL_RENDER_DRIVER names the renderer).
  std::optional<sdl::GlRendererProbe> glProbe;
  if (mode == Mode::Window && std::getenv("SDL_RENDER_DRIVER") == nullptr) glProbe.emplace();
  std::optional<sdl::SdlSession> session;
  if (!startSdl(mode, session)) return 1;
  std::optional<Game> game = startOnSdl(options, mode);
  if (!game) return 1;
  const auto beforeFrame = [&game] { game->beforeFrame(); };
  return mode == Mode::Window ? runInWindow(*game->world, options, beforeFrame, signals,
                                            glProbe ? &*glProbe : nullptr)
                              : runOffScreen(*game->world, options, mode, beforeFrame, signals);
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
