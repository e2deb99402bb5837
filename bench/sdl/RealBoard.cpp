/*
 * Drives the game scene headless by taps and fixed 1/60 s frames, so that a benchmark gets the
 * draw list of a board in play. The constructor loads the scene; openLevel() then goes through the
 * level list, while clearLevel() followed by startLevel() opens a level again without it. All of
 * them change the one tree in game_, so each starts from what the last call left.
 */
#include "bench/sdl/RealBoard.h"

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"

namespace sdl_bench {

using namespace wordslice;

RealBoard::RealBoard() {
  game_.app->services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      game_.app->services().resources(), game_.app->services().log()));
  game_.app->world().loadScene(app::kGameScene);
  game_.app->runFor(0.5, kFrame);
}

engine::Node& RealBoard::board() { return *game_.app->find(app::paths::kBoard); }

void RealBoard::openLevel(int index) {
  game_.app->tap(
      game_.app->find(app::paths::kLevelButtons)->child(static_cast<std::size_t>(index)));
  game_.app->runFor(1.0, kFrame);
  if (engine::Node* rules = game_.app->find(app::paths::kRulesWindow)) rules->setActive(false);
  game_.app->runFrames(1, kFrame);
}

void RealBoard::clearLevel() {
  auto& main = *board().component<BoardController>();
  for (const auto& tile : main.model.tiles) {
    if (tile) tile->destroy();
  }
  board().component<LetterTiles>()->clear();
  board().component<PhotoTiles>()->clear();
  // No level has index -1, so the board stops counting as built and the same level can be opened
  // again.
  main.builtLevel = -1;
  game_.app->runFrames(1, kFrame);
}

void RealBoard::startLevel(int index) {
  // openLevel() takes no index, so both static indices have to be set before it.
  GameTables::levelIndex = index;
  BoardModel::levelIndex = index;
  board().component<BoardController>()->openLevel();
}

engine::Node& RealBoard::firstTile() {
  auto& main = *board().component<BoardController>();
  // Handles can be null and tiles can have left the grid, so both are checked. With no tile in the
  // grid the model's first is returned, which needs a model that isn't empty.
  for (const auto& tile : main.model.tiles) {
    if (tile && tile->parent() == main.tileGrid.get()) return *tile;
  }
  return *main.model.tiles.front();
}

const engine::DrawList& RealBoard::drawList() {
  game_.app->world().buildDrawList();
  return game_.app->world().drawList();
}

}  // namespace sdl_bench
