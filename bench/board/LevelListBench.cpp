// Building the level list of a 114-level pack, one button a frame, from the
// scene load to the last button: every frame headless with its draw list,
// and again with each frame painted by SDL's software renderer at the full
// canvas, then the board of the first level painted for 15 s, in which the
// previews no longer drawn are let go; and painted only in the frames whose
// draw list changed, as a window that presents frames on change does. Target in a release build:
// the headless build under 150 ms of CPU.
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
  game.openFirstLevel();
  for (int frame = 0; frame < 15 * 60; ++frame) {
    game.app->runFrames(1);
    canvas.draw(game.app->world().drawList());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["buttons"] = static_cast<double>(game.list().levelsList.size());
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_BuildAndPaintLevelList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

bool same(const engine::DrawCommand& a, const engine::DrawCommand& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<engine::FillRect>(&a)) {
    const auto& g = std::get<engine::FillRect>(b);
    return f->rect == g.rect && f->color == g.color && f->cornerRadius == g.cornerRadius &&
           f->borderWidth == g.borderWidth && f->borderColor == g.borderColor;
  }
  if (const auto* s = std::get_if<engine::SpriteQuad>(&a)) {
    const auto& t = std::get<engine::SpriteQuad>(b);
    return s->rect == t.rect && s->sprite == t.sprite && s->color == t.color;
  }
  if (const auto* r = std::get_if<engine::TextRun>(&a)) {
    const auto& t = std::get<engine::TextRun>(b);
    return r->rect == t.rect && r->text == t.text && r->color == t.color &&
           r->layout.fontSize == t.layout.fontSize;
  }
  if (const auto* c = std::get_if<engine::PushClip>(&a))
    return c->rect == std::get<engine::PushClip>(b).rect;
  return true;
}

void BM_BuildAndPaintChangedFrames(benchmark::State& state) {
  engine::sdl::SdlSession sdl{0};
  bench_game::Game game(kLevels);
  engine::sdl::CanvasRenderer canvas(game.app->services().resources(), game.app->services().log());
  std::vector<engine::DrawCommand> last;
  int painted = 0;
  for (auto _ : state) {
    last.clear();
    painted = 0;
    game.app->world().loadScene(wordslice::app::kGameScene);
    for (int frame = 0; frame <= kLevels + 1; ++frame) {
      game.app->runFrames(1);
      const auto& now = game.app->world().drawList().commands();
      bool changed = now.size() != last.size();
      for (std::size_t i = 0; !changed && i < now.size(); ++i) changed = !same(now[i], last[i]);
      if (!changed) continue;
      canvas.draw(game.app->world().drawList());
      last = now;
      ++painted;
    }
  }
  state.counters["painted"] = painted;
}
BENCHMARK(BM_BuildAndPaintChangedFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
