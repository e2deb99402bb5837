#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/text/Utf8.h"
#include "game/persistence/LevelDigests.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/persistence/FaultyFileOps.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/TempDir.h"

// A save half through a level, opened by a game whose level pack has other
// words at that level: the save's word numbers and decoys belong to the
// words they were made on.
namespace board_test {
namespace {

namespace paths = wordslice::app::paths;
using namespace wordslice;

const std::vector<std::string> kFirstPack = {"apples", "melons", "lemons", "cherry", "banana"};
// The same words in another order: the same slices, other word numbers.
const std::vector<std::string> kReordered = {"lemons", "cherry", "apples", "banana", "melons"};
// Other words, none of whose slices the first pack has.
const std::vector<std::string> kOtherWords = {"tiger", "zebra", "koala", "sheep", "whale"};

std::vector<std::string> letterWords(const std::vector<std::string>& words) {
  std::vector<std::string> upper;
  upper.reserve(words.size());
  for (const std::string& w : words) upper.push_back(engine::text::upper(w));
  return upper;
}

std::string pack(const std::vector<std::string>& words) {
  static std::vector<std::unique_ptr<testing_support::TempDir>> folders;
  folders.push_back(std::make_unique<testing_support::TempDir>());
  writePack(folders.back()->path(), words);
  return folders.back()->path();
}

class EarlierPackTest : public BoardTest {
 protected:
  // Plays the first pack's level half through (words 0 and 2 found) on `data`.
  void playHalfThrough(const std::string& data) {
    startGame(data, pack(kFirstPack));
    enterGame();
    openLevel(0);
    game->find(paths::kRulesWindow)->setActive(false);
    solve(0);
    solve(2);
    ASSERT_EQ(stored().foundWords[0], (std::vector<int>{0, 2}));
  }

  std::set<std::string> slicesOf(const std::vector<std::string>& words) {
    std::set<std::string> slices;
    for (const std::string& w : words) {
      for (const std::string& s : engine::text::chunks(engine::text::upper(w), 2)) slices.insert(s);
    }
    return slices;
  }

  bool loggedAfresh() const {
    const auto& log = game->app().log();
    return std::any_of(log.begin(), log.end(), [](const auto& line) {
      return line.message.find("start afresh") != std::string::npos;
    });
  }
};

TEST_F(EarlierPackTest, ALevelWithOtherWordsStartsAfreshAndTheSameLevelGoesOnAsItWasLeft) {
  struct Case {
    const char* name;
    const std::vector<std::string>* words;  // of the pack the save is opened with
    bool digestsKept;                       // false: a save from before they were kept
    bool goesOn;
  };
  for (const Case c : {Case{"the same pack", &kFirstPack, true, true},
                       Case{"its words reordered", &kReordered, true, false},
                       Case{"other words", &kOtherWords, true, false},
                       Case{"an older save, the same pack", &kFirstPack, false, true},
                       Case{"an older save, other words", &kOtherWords, false, false}}) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    playHalfThrough(data.path());
    ProgressRecord before = stored();
    // Another language's level under way, which no check of English touches.
    before.finishedLevels[3] = 4;
    before.foundWords[3] = {1, 4};
    before.decoySlices[3] = {"XY", "ZW"};
    before.save();
    if (!c.digestsKept) std::filesystem::remove(data.file("sv.levels"));

    startGame(data.path(), pack(*c.words));
    enterGame();
    openLevel(0);
    const ProgressRecord after = stored();
    EXPECT_EQ(after.finishedLevels, before.finishedLevels);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.foundWords[3], before.foundWords[3]);
    EXPECT_EQ(after.decoySlices[3], before.decoySlices[3]);
    EXPECT_EQ(loggedAfresh(), !c.goesOn);
    if (c.goesOn) {
      EXPECT_EQ(after.foundWords[0], (std::vector<int>{0, 2}));
      EXPECT_EQ(after.decoySlices[0], before.decoySlices[0]);
      EXPECT_EQ(board().foundCount, 2);
      EXPECT_FALSE(photoOf(0)->activeSelf());
      continue;
    }
    EXPECT_TRUE(after.foundWords[0].empty());
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_EQ(board().progressLine->text, "solved 0 of 5");
    for (int w = 0; w < 5; ++w) {
      EXPECT_TRUE(photoOf(w)->activeSelf()) << "no word shows as found: " << w;
      for (engine::Node* tile : tilesOf(w)) EXPECT_TRUE(tile->activeSelf()) << w;
      EXPECT_NE(letters().words[static_cast<std::size_t>(w)], BoardController::kPlaceholder);
    }
    // The decoys are drawn again, from this level's slices.
    const std::set<std::string> slices = slicesOf(*c.words);
    ASSERT_FALSE(after.decoySlices[0].empty());
    for (const std::string& decoy : after.decoySlices[0]) EXPECT_TRUE(slices.contains(decoy));
  }
}

// On a full disk the emptied lists are held in memory with the record, and
// the digest waits for them: written before the save, it would vouch for the
// old lists at the next start; forgotten, the next board of the run would
// empty the lists again, words found meanwhile and all.
TEST_F(EarlierPackTest, OnAFullDiskTheDigestWaitsForTheSaveThatEmptiesTheLists) {
  testing_support::TempDir data;
  playHalfThrough(data.path());
  const auto digestsOnDisk = [&] {
    std::ifstream in(data.file("sv.levels"));
    return LevelDigests::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  };
  const auto firstPack = digestsOnDisk();
  ASSERT_TRUE(firstPack[0]);

  startGame(data.path(), pack(kReordered));
  persistence_samples::FaultyFileOps fullDisk(
      persistence_samples::FaultyFileOps::Mode::FailEveryCall);
  SaveStore::useFileOps(&fullDisk);
  enterGame();
  openLevel(0);
  EXPECT_EQ(board().foundCount, 0);
  EXPECT_EQ(digestsOnDisk(), firstPack);
  game->find(paths::kRulesWindow)->setActive(false);
  solve(4);
  enterGame();  // the board is built again in this run
  openLevel(0);
  EXPECT_EQ(board().foundCount, 1) << "the word found on the full disk stays found";
  EXPECT_EQ(digestsOnDisk(), firstPack);

  fullDisk.stopFailing();
  game->find(paths::kRulesWindow)->setActive(false);
  solve(1);  // a save that gets through
  SaveStore::useFileOps(nullptr);
  EXPECT_EQ(stored().foundWords[0], (std::vector<int>{4, 1}));
  const auto secondPack = digestsOnDisk();
  ASSERT_TRUE(secondPack[0]);
  EXPECT_EQ(secondPack[0]->digest, LevelDigests::digestOf(letterWords(kReordered)));
}

}  // namespace
}  // namespace board_test
