// Building the level list of a 114-level pack, one button a frame, from the
// scene load to the last button: every frame headless with its draw list,
// and again with each frame painted by SDL's software renderer at the full
// canvas. Target in a release build: the headless build under 150 ms of CPU.
#include <benchmark/benchmark.h>

#include "bench/board/BenchGame.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlSession.h"

namespace {

constexpr int kLevels = 114;

void BM_BuildLevelList(benchmark::State& state) {
  bench_game::Game game(kLevels);
  for (auto _ : state) game.enterAndBuildList();
  state.counters["buttons"] = static_cast<double>(game.list().levelsList.size());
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
  state.counters["buttons"] = static_cast<double>(game.list().levelsList.size());
}
BENCHMARK(BM_BuildAndPaintLevelList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
