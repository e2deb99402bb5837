// Building the level list of a 114-level pack, one button a frame, from the
// scene load to the last button: every frame headless with its draw list;
// again with each frame painted by SDL's software renderer at the full
// canvas (on the canvas, only where the frame changed), then the board of
// the first level painted for 15 s, in which the previews no longer drawn
// are let go; and painted only in the frames whose draw list changed, as a
// window that presents frames on change does. Target in a release build:
// the build, painted, under 150 ms of CPU.
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/board/BenchGame.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlSession.h"

namespace {

constexpr int kLevels = 114;

void BM_BuildLevelList(benchmark::State& state) {
  bench_game::Game game(kLevels);
  for (auto _ : state) game.enterAndBuildList();
  state.counters["buttons"] = static_cast<double>(game.list().buttons.size());
  state.counters["commands"] = static_cast<double>(game.commands());
}
BENCHMARK(BM_BuildLevelList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BuildAndPaintLevelList(benchmark::State& state) {
  engine::sdl::SdlSession sdl{0};
  bench_game::Game game(kLevels);
  engine::sdl::CanvasRenderer canvas(game.app->services().resources(), game.app->services().log());
  for (auto _ : state) {
    game.app->world().loadScene(wordslice::app::kGameScene);
    for (int frame = 0; frame <= kLevels + 1; ++frame) {
      game.app->runFrames(1);
      canvas.draw(game.app->world().drawList());
    }
  }
  game.openFirstLevel();
  for (int frame = 0; frame < 15 * 60; ++frame) {
    game.app->runFrames(1);
    canvas.draw(game.app->world().drawList());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["buttons"] = static_cast<double>(game.list().buttons.size());
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_BuildAndPaintLevelList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BuildAndPaintChangedFrames(benchmark::State& state) {
  engine::sdl::SdlSession sdl{0};
  bench_game::Game game(kLevels);
  engine::sdl::CanvasRenderer canvas(game.app->services().resources(), game.app->services().log());
  int painted = 0;
  for (auto _ : state) {
    painted = 0;
    game.app->world().loadScene(wordslice::app::kGameScene);
    for (int frame = 0; frame <= kLevels + 1; ++frame) {
      game.app->runFrames(1);
      if (!game.app->world().drawListChanged()) continue;  // as a window skips it
      canvas.draw(game.app->world().drawList());
      ++painted;
    }
  }
  state.counters["painted"] = painted;
}
BENCHMARK(BM_BuildAndPaintChangedFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
