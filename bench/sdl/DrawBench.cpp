// Frames of a real board of the bundled pack (the game scene from its scene
// data, a level open, its pictures loaded), at the full 1080 x 1920 canvas,
// from building the draw list to the painted frame:
// - in a window drawn by SDL's software renderer (the way a machine without
//   a graphics card draws it; SDL's offscreen driver stands in for the display),
// - on the screenshot path's off-screen canvas,
// a repaint between two fixed draw lists (a tile tapped and let go), only
// where they differ, and the first frame of a level: opening it, decoding
// its pictures, painting. These leave out the events, the world's frame and
// the present; the window benchmarks (bench/sdl/WindowBench) time all of it.
// Target in a release build: a board frame under 5 ms on both paths.
#include <cstdlib>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/sdl/RealBoard.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/Window.h"

namespace {

using sdl_bench::RealBoard;

constexpr int kLevel = 0;

// One of the two ways of painting a frame.
enum class Path { SoftwareWindow, Screenshot };

struct Output {
  std::optional<engine::sdl::SdlSession> session;
  std::optional<RealBoard> board;
  std::optional<engine::sdl::Window> window;
  std::optional<engine::sdl::CanvasRenderer> canvas;

  explicit Output(Path path) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    session.emplace(path == Path::SoftwareWindow ? SDL_INIT_VIDEO : 0);
    board.emplace();
    auto& services = board->app().services();
    if (path == Path::SoftwareWindow) {
      engine::sdl::WindowOptions options;
      options.width = static_cast<int>(engine::kCanvasWidth);
      options.height = static_cast<int>(engine::kCanvasHeight);
      options.software = true;
      window.emplace(options, services.resources(), services.log());
    } else {
      canvas.emplace(services.resources(), services.log());
    }
  }
  void paint(const engine::DrawList& list) {
    if (window) window->show(list);
    if (canvas) canvas->draw(list);
  }
  engine::sdl::Painter& painter() { return window ? window->painter() : canvas->painter(); }
};

void BM_PaintWholeBoard(benchmark::State& state, Path path) {
  Output out(path);
  out.board->openLevel(kLevel);
  out.paint(out.board->drawList());  // the pictures and texts are loaded, as in play
  std::size_t commands = 0;
  for (auto _ : state) {
    const engine::DrawList& list = out.board->drawList();
    out.painter().forgetLastFrame();  // painted whole, as a window's first frame is
    out.paint(list);
    commands = list.commands().size();
  }
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK_CAPTURE(BM_PaintWholeBoard, software_window, Path::SoftwareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PaintWholeBoard, screenshot, Path::Screenshot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A frame in which one tile is tapped, and the next in which it is let go:
// only where the tile and the word field changed is painted again.
void BM_RepaintBetweenTwoLists(benchmark::State& state, Path path) {
  Output out(path);
  out.board->openLevel(kLevel);
  const engine::DrawList before = out.board->drawList();
  engine::Node& tile = out.board->firstTile();
  out.board->app().tap(tile);
  out.board->app().runFor(0.5, RealBoard::kFrame);
  const engine::DrawList tapped = out.board->drawList();
  out.paint(before);
  bool down = false;
  for (auto _ : state) {
    down = !down;
    out.paint(down ? tapped : before);
  }
}
BENCHMARK_CAPTURE(BM_RepaintBetweenTwoLists, software_window, Path::SoftwareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RepaintBetweenTwoLists, screenshot, Path::Screenshot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The level list's work before a level opens is left out; each iteration
// opens the level on a cleared board and paints its first frame with none of
// its pictures decoded yet.
void BM_PaintLevelFirstFrame(benchmark::State& state, Path path) {
  Output out(path);
  out.board->openLevel(kLevel);
  out.paint(out.board->drawList());
  for (auto _ : state) {
    state.PauseTiming();
    out.board->clearLevel();
    out.painter().forgetPictures();
    state.ResumeTiming();
    out.board->startLevel(kLevel);
    out.board->app().runFrames(1, RealBoard::kFrame);
    out.paint(out.board->app().world().drawList());
  }
}
BENCHMARK_CAPTURE(BM_PaintLevelFirstFrame, software_window, Path::SoftwareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PaintLevelFirstFrame, screenshot, Path::Screenshot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
