// What a player feels, in a real window on the display (bench/sdl/run starts
// Xvfb when there is none), with SDL's software renderer and with its OpenGL
// renderer, at 540 x 960 and at 1080 x 1920 (and a few with the renderer the
// game's window chooses, as a player gets it): every frame timed from before its
// input events are pushed to after its present, through the window loop's own
// frame (the events, World::frame, the draw list, painting, the present), as
// p50, p95 and the longest frame in milliseconds, for
// - a tile tapped, with its animation, and tapped again;
// - a word found, from the tap on its last slice until the board rests;
// - the letter grid dragged, and a list of 114 levels dragged;
// - a level opened from the list, its pictures not decoded yet;
// - the level list built cold, in a new window (no picture or text kept);
// and the board at rest with the house ads: the share of a core the window
// loop takes while it sleeps between the ads' timers; and the start-up, from
// SDL's start to the first frame on the screen.
// Targets in a release build: tap frames under 2 ms (p95) at 1080 x 1920, no
// frame of a level opening over 16 ms, the board at rest under 0.5 % of a core.
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/scenes/Scenes.h"
#include "bench/sdl/WindowSession.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/GlRendererProbe.h"
#include "engine/sdl/TtfTextMeasure.h"

namespace {

using window_bench::FrameTimes;
using window_bench::Renderer;
using window_bench::WindowSession;

struct Setup {
  Renderer renderer;
  int width;
  int height;
};

WindowSession::Options optionsFor(const Setup& setup) {
  WindowSession::Options options;
  options.renderer = setup.renderer;
  options.width = setup.width;
  options.height = setup.height;
  return options;
}

bool skipWithoutDisplay(benchmark::State& state) {
  if (const auto why = window_bench::noDisplay()) {
    state.SkipWithError(why->c_str());
    return true;
  }
  return false;
}

void report(benchmark::State& state, const FrameTimes& times, const WindowSession& session) {
  state.counters["p50_ms"] = times.quantile(0.5);
  state.counters["p95_ms"] = times.quantile(0.95);
  state.counters["max_ms"] = times.quantile(1);
  state.counters["frames"] = static_cast<double>(times.count());
  state.counters["window_open_ms"] = session.openMs();
  state.SetLabel(session.rendererName());
}

constexpr int kLevel = 0;

void tileTap(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession session(optionsFor(setup));
  session.enterLevelList();
  session.openLevel(kLevel);
  FrameTimes times;
  for (auto _ : state) {
    for (int tap = 0; tap < 20; ++tap) {
      engine::Node* tile = session.firstTileInView();
      if (tile == nullptr) break;
      const engine::Vec2 at = session.middleOf(*tile);
      session.timeUntilRest([&] { session.pushTap(at); }, times);
    }
  }
  report(state, times, session);
}

void wordFound(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession session(optionsFor(setup));
  session.enterLevelList();
  session.openLevel(kLevel);
  FrameTimes times;
  for (auto _ : state) {
    for (int found = 0; found < 12; ++found) {
      std::vector<engine::Node*> tiles = session.wordEndingInView();
      if (tiles.empty() || found == 6) {  // a board with words to find again
        session.backToListCleared();
        session.openLevel(kLevel);
        tiles = session.wordEndingInView();
        if (tiles.empty()) break;
      }
      for (std::size_t i = 0; i + 1 < tiles.size(); ++i) session.game().app->tap(*tiles[i]);
      session.settle();
      session.window().show(session.world().drawList(), true);
      const engine::Vec2 last = session.middleOf(*tiles.back());
      session.timeUntilRest([&] { session.pushTap(last); }, times);
    }
  }
  report(state, times, session);
}

// A drag from the middle of `view`, `steps` frames of `step` canvas pixels
// one way and as many back, one pointer move a frame.
void timeDrag(WindowSession& session, engine::Node& view, float step, int steps,
              FrameTimes& times) {
  engine::Vec2 at = session.middleOf(view);
  session.timeFrame([&] { session.pushPress(at); }, times);
  for (int i = 0; i < 2 * steps; ++i) {
    at.y += i < steps ? step : -step;
    session.timeFrame([&] { session.pushMove(at); }, times);
  }
  session.timeUntilRest([&] { session.pushRelease(at); }, times);
}

void gridDrag(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession session(optionsFor(setup));
  session.enterLevelList();
  session.openLevel(kLevel);
  FrameTimes times;
  for (auto _ : state) {
    for (int drag = 0; drag < 5; ++drag) timeDrag(session, session.gridView(), -12, 30, times);
  }
  report(state, times, session);
}

void listDrag(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession::Options options = optionsFor(setup);
  options.levels = 114;
  WindowSession session(options);
  session.enterLevelList();
  FrameTimes times;
  for (auto _ : state) {
    for (int drag = 0; drag < 5; ++drag) timeDrag(session, session.listView(), -40, 30, times);
  }
  report(state, times, session);
}

void levelOpening(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession session(optionsFor(setup));
  session.enterLevelList();
  FrameTimes times;
  for (auto _ : state) {
    for (int opening = 0; opening < 6; ++opening) {
      const engine::Vec2 at = session.middleOf(session.levelButton(kLevel));
      session.timeUntilRest([&] { session.pushTap(at); }, times);
      session.backToListCleared();
      session.reopenWindow();  // nothing of the board kept: no picture, no text
      session.settle();
    }
  }
  report(state, times, session);
}

void coldLevelList(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  WindowSession::Options options = optionsFor(setup);
  options.levels = 114;
  WindowSession session(options);
  FrameTimes times;
  int builds = 0;
  for (auto _ : state) {
    for (int build = 0; build < 3; ++build, ++builds) {
      session.reopenWindow();
      session.timeUntilRest([&] { session.world().loadScene(wordslice::app::kGameScene); }, times,
                            2000);
    }
  }
  report(state, times, session);
  state.counters["build_ms"] = builds > 0 ? times.total() / builds : 0;
}

// The game's start in a window, in the order the desktop's main() goes:
// SDL's video, the game (its settings, the pack, the scenes), the typeface's
// metrics, the window with its renderer, and the first frame on the screen;
// eight starts, each in an SDL session of its own, the process's first cold.
void startUp(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  FrameTimes times;
  std::string renderer;
  for (auto _ : state) {
    for (int start = 0; start < 8; ++start) {
      const auto began = std::chrono::steady_clock::now();
      std::optional<engine::sdl::GlRendererProbe> probe;
      if (setup.renderer == Renderer::Chosen) probe.emplace();
      std::optional<engine::sdl::SdlSession> sdl(std::in_place, SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      bench_game::Game game(bench_game::kBundledLevels);
      engine::Services& services = game.app->services();
      services.setTextMeasure(
          std::make_unique<engine::sdl::TtfTextMeasure>(services.resources(), services.log()));
      engine::sdl::WindowOptions options;
      options.width = setup.width;
      options.height = setup.height;
      options.software = setup.renderer == Renderer::Software;
      options.acceleratedOnProcessor = setup.renderer == Renderer::OpenGl;
      options.decodeAhead = true;
      options.glProbe = probe ? &*probe : nullptr;
      std::optional<engine::sdl::Window> window(std::in_place, options, services.resources(),
                                                services.log());
      {
        engine::sdl::WindowFrame frame(game.app->world(), *window);
        frame.pumpEvents();
        frame.run(engine::Clock::fromSeconds(WindowSession::kFrame));
      }
      times.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                    .count());
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(window->renderer(), &info);
      renderer = info.name;
      window.reset();
      sdl.reset();
    }
  }
  state.counters["p50_ms"] = times.quantile(0.5);
  state.counters["p95_ms"] = times.quantile(0.95);
  state.counters["max_ms"] = times.quantile(1);
  state.SetLabel(renderer);
}

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The real window loop on the board with the house ads, on the real clock,
// for 20 s after the board has settled; a thread closes the window then.
void boardAtRest(benchmark::State& state, const Setup& setup) {
  if (skipWithoutDisplay(state)) return;
  constexpr auto kRest = std::chrono::seconds(20);
  WindowSession::Options options = optionsFor(setup);
  options.houseAds = true;
  WindowSession session(options);
  session.enterLevelList();
  session.openLevel(kLevel);
  double cpu = 0;
  double wall = 0;
  int frames = 0;
  for (auto _ : state) {
    const double cpuBefore = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::jthread closer([kRest] {
      std::this_thread::sleep_for(kRest);
      engine::sdl::pushQuitEvent();
    });
    frames = engine::sdl::runInWindow(session.world(), session.window());
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = processCpuSeconds() - cpuBefore;
  }
  state.counters["core_percent"] = wall > 0 ? 100 * cpu / wall : 0;
  state.counters["frames"] = frames;
  state.SetLabel(session.rendererName());
}

const char* nameOf(Renderer renderer) {
  switch (renderer) {
    case Renderer::Software:
      return "software";
    case Renderer::OpenGl:
      return "opengl";
    case Renderer::Chosen:
      return "chosen";
  }
  return "";
}

template <typename Scenario>
void add(const char* name, Scenario scenario, const Setup& setup) {
  const std::string full = std::string(name) + "/" + nameOf(setup.renderer) + "/" +
                           std::to_string(setup.width) + "x" + std::to_string(setup.height);
  benchmark::RegisterBenchmark(full.c_str(),
                               [scenario, setup](benchmark::State& s) { scenario(s, setup); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  for (const Renderer renderer : {Renderer::Software, Renderer::OpenGl}) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
      const Setup setup{renderer, w, h};
      add("TileTap", tileTap, setup);
      add("WordFound", wordFound, setup);
      add("GridDrag", gridDrag, setup);
      add("LevelListDrag", listDrag, setup);
      add("LevelOpening", levelOpening, setup);
      add("ColdLevelList", coldLevelList, setup);
    }
    add("BoardAtRestWithHouseAds", boardAtRest, Setup{renderer, 540, 960});
  }
  // What a player gets from the game's own choice of renderer.
  add("TileTap", tileTap, Setup{Renderer::Chosen, 1080, 1920});
  add("LevelOpening", levelOpening, Setup{Renderer::Chosen, 1080, 1920});
  add("BoardAtRestWithHouseAds", boardAtRest, Setup{Renderer::Chosen, 540, 960});
  add("StartUp", startUp, Setup{Renderer::Software, 540, 960});
  add("StartUp", startUp, Setup{Renderer::Chosen, 540, 960});
  return true;
}();

}  // namespace
