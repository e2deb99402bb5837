#pragma once

#include <memory>

#include "bench/board/BenchGame.h"
#include "engine/headless/HeadlessApp.h"

namespace engine {
class DrawList;
class Node;
}  // namespace engine

namespace sdl_bench {

// The game scene built from its scene data, headless, on the bundled level
// pack, with the game's typeface measuring its texts (as in a window): the
// board a player sees, with its real draw list.
class RealBoard {
 public:
  static constexpr double kFrame = 1.0 / 60;

  RealBoard();
  RealBoard(const RealBoard&) = delete;
  RealBoard& operator=(const RealBoard&) = delete;

  engine::headless::HeadlessApp& app() { return *game_.app; }
  // Opens level `index` as the level list does and lets its opening clips
  // play, with the rules window closed.
  void openLevel(int index);
  // Takes the open level off the board, as the level list does before it
  // opens another, and runs the frame that removes its tiles.
  void clearLevel();
  // Opens level `index` at once, without a frame.
  void startLevel(int index);
  // The first letter tile in the board's grid.
  engine::Node& firstTile();
  // The draw list of the tree as it is now.
  const engine::DrawList& drawList();

 private:
  engine::Node& board();

  bench_game::Game game_{bench_game::kBundledLevels};
};

}  // namespace sdl_bench
