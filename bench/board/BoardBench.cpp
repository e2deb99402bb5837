// The board of the bundled pack's first level, headless, with the draw list
// built every frame as a window has it: opening the level, and one frame of
// the board in play with the level list of 36 or of 114 levels out of sight.
// Targets in a release build: opening under 2 ms; a board frame with 114
// levels within 5 % of one with 36.
#include <benchmark/benchmark.h>

#include "bench/board/BenchGame.h"
#include "game/board/BoardController.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"

namespace {

using namespace wordslice;

// Each iteration clears the board as the level list does, then opens level 1.
void BM_StartLevel(benchmark::State& state) {
  bench_game::Game game(bench_game::kBundledLevels);
  game.enterAndBuildList();
  game.openFirstLevel();
  engine::Node& board = *game.app->find(app::paths::kBoard);
  auto& main = *board.component<BoardController>();
  auto& letters = *board.component<LetterTiles>();
  auto& photos = *board.component<PhotoTiles>();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& tile : main.model.tiles) {
      if (tile) tile->destroy();
    }
    letters.clear();
    photos.clear();
    main.builtLevel = -1;
    game.app->runFrames(1);  // the destroyed tiles go at the end of a frame
    state.ResumeTiming();
    main.openLevel();
  }
  state.counters["tiles"] = static_cast<double>(main.model.tiles.size());
}
BENCHMARK(BM_StartLevel)->Unit(benchmark::kMicrosecond);

// One frame of a board in play: the input, every component's update, the
// word check, animations at rest, layout and the draw list.
void BM_BoardFrame(benchmark::State& state) {
  bench_game::Game game(static_cast<int>(state.range(0)));
  game.enterAndBuildList();
  game.openFirstLevel();
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  for (auto _ : state) game.app->world().frame(dt);
  state.counters["nodes"] = static_cast<double>(game.nodes());
  state.counters["commands"] = static_cast<double>(game.commands());
}
BENCHMARK(BM_BoardFrame)->Arg(bench_game::kBundledLevels)->Arg(114)->Unit(benchmark::kMicrosecond);

// The draw list of a board frame alone.
void BM_BoardDrawList(benchmark::State& state) {
  bench_game::Game game(static_cast<int>(state.range(0)));
  game.enterAndBuildList();
  game.openFirstLevel();
  for (auto _ : state) game.app->world().buildDrawList();
  state.counters["commands"] = static_cast<double>(game.commands());
}
BENCHMARK(BM_BoardDrawList)
    ->Arg(bench_game::kBundledLevels)
    ->Arg(114)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
