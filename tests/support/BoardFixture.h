#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "game/board/BoardController.h"
#include "game/persistence/ProgressRecord.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"
#include "game/tiles/TileComponent.h"
#include "tests/support/GameHarness.h"

namespace board_test {

// The game scene of the real game, headless, on the fixture pack (or a pack
// of the test's own), with a save file that has a language chosen.
class BoardTest : public ::testing::Test {
 protected:
  using Ads = testing_support::GameHarness::Ads;
  explicit BoardTest(const std::string& data = {}, const std::string& levels = {},
                     Ads ads = Ads::Recorded);

  // Starts the game anew on a data directory (the same one: a restart).
  void startGame(const std::string& data, const std::string& levels = {}, Ads ads = Ads::Recorded);
  // Loads the game scene (again), as entering it from the menu does.
  void enterGame();
  // Opens a level as the level list does, and runs a frame.
  void openLevel(int level);

  wordslice::BoardController& board();
  wordslice::LetterTiles& letters();
  wordslice::PhotoTiles& photos();
  engine::Node& grid();

  // The letter tiles of word w, in slice order; decoys with kDecoy.
  std::vector<engine::Node*> tilesOf(int word);
  engine::Node* photoOf(int word);
  std::string labelOf(engine::Node* tile) const;
  // The letter count on a photo's badge.
  std::string badgeOf(engine::Node* photo) const;
  void tapAll(const std::vector<engine::Node*>& tiles);
  void solve(int word) { tapAll(tilesOf(word)); }
  std::string field();
  wordslice::ProgressRecord stored() const;
  bool active(std::string_view path);

  std::unique_ptr<testing_support::GameHarness> game;
};

// Writes a level pack of one level into `folder`: English words (other
// languages get the same words; an empty word is a line of only its key) and
// one picture per word unless told otherwise.
void writePack(const std::string& folder, const std::vector<std::string>& englishWords,
               int pictures = -1);

}  // namespace board_test
