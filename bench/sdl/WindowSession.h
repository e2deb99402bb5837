#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <SDL.h>

#include "bench/board/BenchGame.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowLoop.h"

namespace engine {
class Node;
}  // namespace engine

namespace window_bench {

// How the window draws.
enum class Renderer {
  Software,  // SDL's software renderer on the window's surface
  OpenGl,    // SDL's OpenGL renderer, whatever rasterises it (llvmpipe without a card)
  Chosen,    // the one the game's window chooses, as a player gets it
};

// The times of frames, in milliseconds, and their order statistics.
class FrameTimes {
 public:
  void add(double ms) { ms_.push_back(ms); }
  std::size_t count() const { return ms_.size(); }
  // The time that `fraction` of the frames take at most (0.5, 0.95, 1).
  double quantile(double fraction) const;
  double total() const;

 private:
  std::vector<double> ms_;
};

// The game scene of a real run in a real window on the display (Xvfb under
// the benchmark's script), driven as a player drives it: SDL events pushed
// into the queue, then the window loop's own frame (the events, the world's
// frame, the draw list, painting and the present) on a fixed 60 Hz step.
class WindowSession {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Options {
    int levels = bench_game::kBundledLevels;
    int width = 540;
    int height = 960;
    Renderer renderer = Renderer::Software;
    bool houseAds = false;
  };

  explicit WindowSession(const Options& options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  bench_game::Game& game() { return game_; }
  engine::sdl::Window& window() { return *window_; }
  engine::World& world() { return game_.app->world(); }
  // Milliseconds the window took to open, its renderer made.
  double openMs() const { return openMs_; }
  // The renderer SDL drew with, as it names it.
  std::string rendererName() const;

  // A fresh window in place of this one: no picture or text kept.
  void reopenWindow();
  // Runs untimed frames until the world would rest (or `most` frames).
  void settle(int most = 600);
  // Pushes what `input` pushes, then runs frames until the world would rest,
  // timing each one that presents, from before its events to after its present.
  void timeUntilRest(const std::function<void()>& input, FrameTimes& times, int most = 600);
  // One frame after `input`, timed if it presents.
  void timeFrame(const std::function<void()>& input, FrameTimes& times);

  // Where a canvas point is in the window's coordinates, as mouse events give it.
  SDL_Point windowPoint(engine::Vec2 canvas) const;
  engine::Vec2 middleOf(const engine::Node& node) const;
  void pushPress(engine::Vec2 canvas) const;
  void pushMove(engine::Vec2 canvas) const;
  void pushRelease(engine::Vec2 canvas) const;
  void pushTap(engine::Vec2 canvas) const {
    pushPress(canvas);
    pushRelease(canvas);
  }

  // The level list's scene with every button built.
  void enterLevelList();
  // Opens the current level from the list by a tap and closes its rules window.
  void openLevel(int level);
  // The list again, the board cleared and its pictures forgotten, as after a
  // finished level.
  void backToListCleared();
  // The tiles of the first word left whose last slice a finger can tap where
  // the grid shows it now, in slice order; empty if there is none.
  std::vector<engine::Node*> wordEndingInView();
  // The first tile of the grid a finger can tap; null if none shows.
  engine::Node* firstTileInView();
  engine::Node& gridView();
  engine::Node& listView();
  engine::Node& levelButtons();
  // The control that opens the level, in its row of the list.
  engine::Node& levelButton(int level);
  // A tap on the node's middle reaches the node's own control.
  bool tappable(engine::Node& node) const;

 private:
  // Deadlines within this many seconds are waited for.
  static constexpr double kSoon = 2;
  bool wouldRest(int quiet);
  void openWindow();

  Options options_;
  std::optional<engine::sdl::SdlSession> sdl_;
  bench_game::Game game_;
  std::optional<engine::sdl::Window> window_;
  std::optional<engine::sdl::WindowFrame> frame_;
  double openMs_ = 0;
};

// Whether a real display is there to open windows on; else the reason.
std::optional<std::string> noDisplay();

}  // namespace window_bench
