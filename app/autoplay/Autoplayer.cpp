/*
 * Plays by queueing taps on nodes of the active scene, at most one per step. step() sits out the
 * wait after a tap, then play() picks the move by scene; on the board, open windows come first,
 * then the level list, then the word being spelled. The board is read afresh for each move, and
 * what is carried between steps is little more than the wait, the tile to take back and the
 * running counts.
 */
#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileComponent.h"

namespace wordslice::app {
namespace {

bool shown(engine::World& world, std::string_view path) {
  engine::Node* n = world.find(path);
  return n != nullptr && n->activeInHierarchy();
}

// A node that is hidden, has no button or has its button disabled is passed over by the searches
// below.
bool interactable(engine::Node& n) {
  auto* b = n.component<engine::Button>();
  return n.activeInHierarchy() && b != nullptr && b->interactable;
}

TileComponent* tileOf(engine::Node& n) { return TileComponent::of(&n); }

}  // namespace

bool Autoplayer::tap(engine::World& world, engine::Node* node) {
  if (node == nullptr) return false;
  world.queueTap(*node);
  // The pause lets the game act on this tap before its state is read again: with framesPerTap at
  // 10, ten steps only count down and the eleventh plays.
  wait_ = options_.framesPerTap;
  return true;
}

// False means the run is over. What play() returns is not used, so a step that finds nothing to
// tap still returns true and the next one tries again.
bool Autoplayer::step(engine::World& world) {
  if (done_) return false;
  if (wait_ > 0) {
    --wait_;
    return true;
  }
  play(world);
  return !done_;
}

bool Autoplayer::play(engine::World& world) {
  switch (world.activeBuildIndex()) {
    case kLanguageScene: {
      engine::Node* list = world.find(paths::kLangContent);
      // The list needs more children than the index: language 2 waits for a third entry.
      if (list != nullptr && shown(world, paths::kWindowLang) &&
          list->childCount() > static_cast<std::size_t>(options_.language)) {
        return tap(world, &list->child(static_cast<std::size_t>(options_.language)));
      }
      return false;
    }
    case kTitleScene:
      return tap(world, world.find(paths::kBackground));
    case kMenuScene:
      return tap(world, world.find(paths::kPlay));
    case kGameScene:
      return playBoard(world);
    default:
      return false;
  }
}

// Handles one window per call, in this order, and returns true when a tap was queued, which ends
// the move for this step.
bool Autoplayer::closeWindows(engine::World& world) {
  for (const char* ad : {"AdInterstitial/Close", "AdVideo/Close"}) {
    if (shown(world, ad)) return tap(world, world.find(ad));
  }
  if (shown(world, paths::kZoomWindow)) return tap(world, world.find(paths::kZoomWindow));
  if (shown(world, paths::kRulesWindow)) return tap(world, world.find(paths::kRulesOk));
  if (shown(world, paths::kRateWindow)) return tap(world, world.find(paths::kRateClose));
  if (shown(world, paths::kVictoryWindow)) {
    ++levelsFinished_;
    return tap(world, world.find(paths::kVictoryNext));
  }
  return false;
}

bool Autoplayer::playBoard(engine::World& world) {
  if (closeWindows(world)) return true;
  engine::Node* panel = world.find(paths::kLevelPanel);
  if (panel == nullptr) return false;
  if (panel->worldPosition().x == 0) {  // the level list is up: the current level
    engine::Node* levels = world.find(paths::kLevelButtons);
    if (levels == nullptr) return false;
    for (std::size_t i = 0; i < levels->childCount(); ++i) {
      if (interactable(levels->child(i))) return tap(world, &levels->child(i));
    }
    auto* list = panel->component<LevelList>();
    // No button could be tapped. That ends the run only when the list holds all its levelCount
    // buttons; with fewer, a later step looks again.
    if (list != nullptr && static_cast<int>(levels->childCount()) == list->levelCount) done_ = true;
    return false;
  }
  if (shown(world, paths::kPleaseWait)) return false;

  engine::Node* boardNode = world.find(paths::kBoard);
  auto* board = boardNode->component<BoardController>();
  auto* letters = boardNode->component<LetterTiles>();
  engine::Node* grid = board->tileGrid.get();
  // Without a grid or a word field there is nothing to spell on yet, so the step passes.
  if (grid == nullptr || letters->wordField.empty()) return false;
  if (board->foundCount != lastSolvedCount_) {
    // A negative last count means none was taken yet, so the first reading only sets the base.
    // From 3 to 4 adds one; a fall from 20 to 0 adds nothing and counting goes on from 0.
    if (board->foundCount > lastSolvedCount_ && lastSolvedCount_ >= 0)
      wordsSolved_ += board->foundCount - lastSolvedCount_;
    lastSolvedCount_ = board->foundCount;
  }
  if (engine::Node* wrong = undo_.get()) {  // take the wrong tile back
    // Cleared before the tap, so the tile is tapped back once and not on every later move.
    undo_ = {};
    return tap(world, wrong);
  }

  // The word to spell: the one a word hint is on, else the first one left.
  int target = -1;
  if (board->model.hintActive) target = board->model.hintedWord;
  // The test on target makes a hinted word win and stops the scan at the first word that is not
  // the placeholder.
  for (std::size_t i = 0; target < 0 && i < letters->words.size(); ++i) {
    if (letters->words[i] != BoardController::kPlaceholder) target = static_cast<int>(i);
  }
  if (target < 0) return false;
  std::vector<engine::Node*> tiles;
  // The order of model.tiles is taken as the spelling order of the word's slices, and the code
  // below relies on it. Tiles that are gone or lie outside the grid are left out.
  for (const auto& handle : board->model.tiles) {
    engine::Node* t = handle.get();
    if (t != nullptr && t->parent() == grid && tileOf(*t)->wordNumber == target) tiles.push_back(t);
  }

  // Now and then another move is tried in place of spelling. The first two cases fall through to
  // spelling when no tile suits them; the others end the move whatever tap() returns.
  if (chance()) {
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
      case 0:
        for (std::size_t i = 0; i < grid->childCount(); ++i) {
          engine::Node& t = grid->child(i);
          // A decoy is chosen only while no slice is selected, so that taking it back leaves an
          // empty selection.
          if (interactable(t) && tileOf(t)->wordNumber == TileComponent::kDecoy &&
              !tileOf(t)->selected && letters->selectedSlices.empty()) {
            undo_ = t;
            return tap(world, &t);
          }
        }
        break;
      case 1:
        for (const auto& handle : board->model.tiles) {
          engine::Node* t = handle.get();
          if (t != nullptr && t->parent() != grid && interactable(*t)) return tap(world, t);
        }
        break;
      case 2:
        return tap(world, world.find(paths::kSliceHint));
      default:
        return tap(world, world.find(paths::kShuffle));
    }
  }

  // The field must be a beginning of the word: else take a tile back.
  std::string spelled;
  // `next` ends as the number of tiles the field already covers. For "COWBOY" cut into "COW" and
  // "BOY", the field "COW" gives next = 1, so "BOY" is tapped; a field "CO" gives the spelling
  // "COW", which does not match.
  std::size_t next = 0;
  const std::string& word = letters->words[static_cast<std::size_t>(target)];
  const std::string field = letters->wordField->text;
  for (; next < tiles.size() && spelled.size() < field.size(); ++next) {
    spelled += tiles[next]->componentInChildren<engine::Text>()->text;
  }
  // rfind from position 0 can match only at the start, which makes it a prefix test.
  if (field != spelled || word.rfind(field, 0) != 0) {
    for (std::size_t i = 0; i < grid->childCount(); ++i) {
      engine::Node& t = grid->child(i);
      // One selected tile is taken back per move, first in grid order, until the field matches
      // again.
      if (tileOf(t)->selected && interactable(t)) return tap(world, &t);
    }
    return false;
  }
  // Tap the next tile of the word that is not selected yet.
  for (std::size_t i = next; i < tiles.size(); ++i) {
    // Tiles already selected or not ready for a tap are passed over; if none is left, the move
    // ends without a tap.
    if (!tileOf(*tiles[i])->selected && interactable(*tiles[i])) return tap(world, tiles[i]);
  }
  return false;
}

}  // namespace wordslice::app
