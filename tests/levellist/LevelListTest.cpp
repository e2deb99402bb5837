/*
 * Drives the level list of a running game scene by taps and frames, and reads back which levels
 * are current, finished or locked. Progress goes in as a ProgressRecord saved before the scene is
 * entered, and comes out through the list's buttons and the saved record once words are solved.
 * The buttons appear over several frames, so a test runs those frames before it looks one up. The
 * final test swaps the fixture pack for a generated folder with more levels than the game plays.
 */
#include <filesystem>
#include <variant>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/anim/Animation.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "game/levelpack/LevelPack.h"
#include "game/persistence/SaveStore.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;

// The helpers look their nodes up anew at every call and dereference the result, so they need the
// game scene to be loaded first.
class LevelListTest : public BoardTest {
 protected:
  using BoardTest::BoardTest;
  LevelList& list() { return *game->find(paths::kLevelPanel)->component<LevelList>(); }
  engine::Node& buttons() { return *game->find(paths::kLevelButtons); }
  // The child's index is the level's number from 0, while captions count from 1: button(0) reads
  // "level 1". The list must have built that child already.
  LevelButton& button(std::size_t level) {
    return *buttons().child(level).component<LevelButton>();
  }
  // Builds the list: one button a frame.
  void enterAndBuild() {
    enterGame();
    // With the fixture's three levels this runs four frames, one more than there are buttons, so
    // no button is still due when a test reads them.
    game->app().runFrames(list().levelCount + 1);
  }
  enum class State { Current, Finished, Locked };
  State stateOf(std::size_t level) {
    LevelButton& b = button(level);
    // The lock is read only for a button that cannot be pressed. Current therefore says nothing
    // about the padlock, and a test that cares has to check it separately.
    if (b.button->interactable) return State::Current;
    return b.lock->activeSelf() ? State::Locked : State::Finished;
  }
  // Judged by position, not by activity: while a level is played the panel stands at kAway instead
  // of the origin. The z coordinate is ignored.
  bool panelShown() {
    const engine::Vec3 p = game->find(paths::kLevelPanel)->worldPosition();
    return p.x == 0 && p.y == 0;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test runs on with
  // the failure recorded.
  void openFromList(std::size_t level) {
    ASSERT_TRUE(game->app().tap(button(level).button->node())) << level;
  }
};

TEST_F(LevelListTest, TheListIsBuiltOneButtonAFrameAfterItsCaption) {
  enterGame();
  EXPECT_EQ(list().levelCount, 3) << "the fixture pack's level folders";
  EXPECT_EQ(list().heading->text, "choose level");
  EXPECT_EQ(buttons().childCount(), 0u);
  game->app().runFrames(1);
  EXPECT_EQ(buttons().childCount(), 1u);
  game->app().runFrames(1);
  EXPECT_EQ(buttons().childCount(), 2u);
  // One button is left to build and three frames are run, which shows that the building stops at
  // levelCount.
  game->app().runFrames(3);
  EXPECT_EQ(buttons().childCount(), 3u);
  EXPECT_EQ(button(0).caption->text, "level 1");
  EXPECT_NE(button(0).preview->sprite, nullptr);
}

TEST_F(LevelListTest, AFreshLanguageHasTheFirstLevelCurrentAndTheRestLocked) {
  ProgressRecord record = stored();
  // Two words of language 0, given by their numbers. The bar must show how many there are, 2 of
  // 20.
  record.foundWords[0] = {4, 7};
  record.save();
  enterAndBuild();
  EXPECT_EQ(stateOf(0), State::Current);
  EXPECT_TRUE(button(0).currentMark->node().activeSelf());
  EXPECT_EQ(button(0).progressBar->value, 2);
  EXPECT_EQ(button(0).progressBar->maxValue, 20);
  EXPECT_EQ(stateOf(1), State::Locked);
  EXPECT_EQ(stateOf(2), State::Locked);
  EXPECT_FALSE(game->app().tap(button(1).button->node())) << "a locked level does not open";
}

// A finger on a locked level shakes its card, the padlock's shackle rattling
// in it, and does nothing else; a finished level does not shake.
TEST_F(LevelListTest, ATapOnALockedLevelShakesItsCardAndLockAndNothingElse) {
  ProgressRecord record = stored();
  // One finished level gives a list with all three states: level 0 finished, level 1 current,
  // level 2 locked.
  record.finishedLevels[0] = 1;
  record.save();
  enterAndBuild();
  ASSERT_EQ(stateOf(2), State::Locked);
  engine::Node& card = buttons().child(2);
  engine::Node& shackle = *button(2).lock->find("Shackle");
  const engine::Rect rest = card.canvasRect();
  // The shackle is measured from its card, so that the card's own movement does not pass for
  // rattling.
  const float shackleRest = shackle.canvasRect().y - rest.y;
  const std::size_t sounds = game->app().audio().calls().size();

  EXPECT_FALSE(game->app().touch(card)) << "the tap opens nothing";
  bool shook = false;
  bool rattled = false;
  // A shake may stand at its rest position in a given frame, so movement is gathered over thirty
  // frames and the flags stay set once raised.
  for (int f = 0; f < 30; ++f) {
    game->app().runFrames(1);
    shook = shook || card.canvasRect().x != rest.x;
    rattled = rattled || shackle.canvasRect().y - card.canvasRect().y != shackleRest;
    EXPECT_EQ(card.canvasRect().y, rest.y) << "side to side only";
  }
  EXPECT_TRUE(shook);
  EXPECT_TRUE(rattled);
  EXPECT_EQ(card.canvasRect(), rest) << "back in its place";
  EXPECT_EQ(shackle.canvasRect().y - rest.y, shackleRest);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(board().builtLevel, -1);
  EXPECT_EQ(game->app().audio().calls().size(), sounds) << "no click";
  EXPECT_EQ(stored().finishedLevels[0], 1);

  EXPECT_FALSE(game->app().touch(buttons().child(0)));
  game->app().runFrames(5);
  // No player at all and a player that is idle both count as standing still.
  const auto* player = buttons().child(0).component<engine::Animation>();
  EXPECT_TRUE(player == nullptr || !player->isPlaying()) << "a finished level does not shake";
}

TEST_F(LevelListTest, FinishingALevelAndGoingOnMakesTheNextOneCurrent) {
  enterAndBuild();
  openFromList(0);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(list().panel->worldPosition(), LevelList::kAway);
  EXPECT_TRUE(active(paths::kPleaseWait));
  // The wait panel is up right after the tap and must be gone within 0.35 seconds of game time,
  // before the words are solved.
  game->runFor(0.35);
  EXPECT_FALSE(active(paths::kPleaseWait));
  for (int w = 0; w < 20; ++w) solve(w);
  ASSERT_TRUE(active(paths::kVictoryWindow));

  ASSERT_TRUE(game->tap(paths::kVictoryNext));
  EXPECT_FALSE(active(paths::kVictoryWindow));
  EXPECT_TRUE(panelShown());
  // The panel is back at once, but the tiles are counted a frame later, which leaves them that
  // frame to go.
  game->app().runFrames(1);
  EXPECT_EQ(grid().childCount(), 0u) << "every tile of the finished board is gone";
  EXPECT_EQ(game->find(paths::kPhotoTiles)->childCount(), 0u);
  EXPECT_TRUE(board().model.tiles.empty());
  EXPECT_TRUE(letters().words.empty());
  EXPECT_EQ(stateOf(0), State::Finished);
  EXPECT_TRUE(button(0).finishedMark->node().activeSelf());
  EXPECT_EQ(button(0).progressBar->value, 20);
  EXPECT_EQ(stateOf(1), State::Current);
  EXPECT_TRUE(button(1).currentMark->node().activeSelf());
  EXPECT_FALSE(button(1).lock->activeSelf());

  openFromList(1);
  EXPECT_EQ(letters().words.size(), 4u) << "the second level is built";
  EXPECT_EQ(board().levelTitle->text, "level 2");
}

// A level whose list holds fewer words than the word count ends with its
// last word as every level does: paid, saved, the windows, the next level.
TEST_F(LevelListTest, ALevelOfFewerWordsThanTheWordCountEndsWithItsLastWord) {
  ProgressRecord record = stored();
  record.finishedLevels[0] = 1;
  record.save();
  enterAndBuild();
  openFromList(1);  // SUN, an empty word, MOON, STAR
  game->runFor(0.5);
  EXPECT_EQ(board().progressLine->text, "solved 1 of 4") << "the empty word is found at once";
  // Word 1 is the empty one, already counted as found, so solving 0, 2 and 3 completes the four.
  for (int w : {0, 2, 3}) solve(w);
  ASSERT_TRUE(active(paths::kVictoryWindow));
  EXPECT_TRUE(active(paths::kRateWindow));
  EXPECT_EQ(game->app().audio().playsOf(app::kCompleteSound), 1);
  const ProgressRecord done = stored();
  EXPECT_EQ(done.finishedLevels[0], 2);
  EXPECT_TRUE(done.foundWords[0].empty());
  EXPECT_EQ(done.coins, record.coins + 4 * 3);

  // Both windows are open here, so the rate window is put away before the victory window's button
  // is tapped.
  game->find(paths::kRateWindow)->setActive(false);
  ASSERT_TRUE(game->tap(paths::kVictoryNext));
  game->app().runFrames(1);
  EXPECT_EQ(stateOf(1), State::Finished);
  EXPECT_EQ(stateOf(2), State::Current);
}

TEST_F(LevelListTest, GoingOnWithinASecondLeavesTheNextBoardWhole) {
  enterAndBuild();
  openFromList(0);
  game->runFor(0.5);
  for (int w = 0; w < 20; ++w) solve(w);
  // No time passes between the last word and this tap, so whatever the finished board had
  // scheduled is still pending when level 1 opens.
  ASSERT_TRUE(game->tap(paths::kVictoryNext));
  openFromList(1);  // before the finished board's closing clip is due
  game->runFor(1.5);
  for (std::size_t i = 0; i < grid().childCount(); ++i) {
    EXPECT_NE(grid().child(i).component<engine::Animation>()->playing(), "TextTile4");
    EXPECT_EQ(grid().child(i).opacity(), 1) << "a tile of the new board";
  }
}

TEST_F(LevelListTest, BackThenTheSameLevelResumesItAsItWas) {
  enterAndBuild();
  openFromList(0);
  game->runFor(0.5);
  tapAll({tilesOf(2)[0]});
  // Counted after the tap on a tile, so that the count and the field "AP" describe the same moment
  // of play.
  const std::size_t tiles = board().model.tiles.size();
  ASSERT_TRUE(game->tap(paths::kBack));
  EXPECT_TRUE(panelShown());
  openFromList(0);
  EXPECT_FALSE(active(paths::kPleaseWait)) << "no panel for the level already open";
  EXPECT_EQ(board().model.tiles.size(), tiles);
  EXPECT_EQ(field(), "AP");
}

// Moved out of sight, the list draws nothing, however many buttons it holds;
// back in view, it draws again.
TEST_F(LevelListTest, TheListDrawsNothingWhileALevelIsPlayed) {
  enterAndBuild();
  engine::World& world = game->app().world();
  engine::Node& panel = *game->find(paths::kLevelPanel);
  // Rebuilds the draw list at each call and returns the commands by value, so a result does not
  // change with a later rebuild.
  const auto commands = [&] {
    world.buildDrawList();
    return world.drawList().commands();
  };
  const auto captionDrawn = [&] {
    for (const auto& c : commands()) {
      const auto* run = std::get_if<engine::TextRun>(&c);
      if (run != nullptr && run->text == "level 1") return true;
    }
    return false;
  };
  EXPECT_TRUE(captionDrawn()) << "the list in view";
  openFromList(0);
  game->runFor(0.5);
  ASSERT_FALSE(panelShown());
  const std::size_t inPlay = commands().size();
  // Switching the panel off gives the count to compare with: if the list moved away still drew
  // something, inPlay would be larger.
  panel.setActive(false);
  EXPECT_EQ(commands().size(), inPlay) << "the same as with no list at all";
  panel.setActive(true);
  ASSERT_TRUE(game->tap(paths::kBack));
  EXPECT_TRUE(captionDrawn()) << "the list back in view";
}

TEST_F(LevelListTest, WithEveryLevelFinishedNoneOpens) {
  ProgressRecord record = stored();
  // Three finished of three levels, so no level is left to be current or locked.
  record.finishedLevels[0] = 3;
  record.save();
  enterAndBuild();
  for (std::size_t level = 0; level < 3; ++level)
    EXPECT_EQ(stateOf(level), State::Finished) << level;
}

// A negative count of finished levels reads as none, rather than locking
// every level; the file keeps it until the next save.
TEST_F(LevelListTest, ANegativeCountOfFinishedLevelsReadsAsNone) {
  ProgressRecord record = stored();
  record.finishedLevels[0] = -3;
  record.save();
  enterAndBuild();
  EXPECT_EQ(stateOf(0), State::Current);
  EXPECT_EQ(stateOf(1), State::Locked);
  EXPECT_TRUE(game->app().logged(
      engine::LogLevel::Warning,
      "the record's count of finished levels in language 0 is -3; it reads as 0"));
  // Read straight from the store: entering the scene has not rewritten the file.
  EXPECT_EQ(SaveStore::load()->finishedLevels[0], -3);

  openFromList(0);
  game->runFor(0.5);
  for (int w = 0; w < 20; ++w) solve(w);
  // The count goes from 0 to 1, not from -3 to -2.
  EXPECT_EQ(SaveStore::load()->finishedLevels[0], 1);
}

// Runs the same helpers on a pack of 116 level folders in place of the fixture's.
class BigPackTest : public LevelListTest {
 protected:
  BigPackTest() : LevelListTest({}, pack()) {}
  static std::string pack() {
    // Static, so the folder outlives this call and is still there while the game reads the pack by
    // its path.
    static testing_support::TempDir folder;
    // Two folders more than the 114 levels the game plays. They stay empty, since the test looks
    // at their number alone.
    for (int n = 0; n < 116; ++n)
      std::filesystem::create_directories(folder.path() + "/" + levelFolder(n));
    return folder.path();
  }
};

TEST_F(BigPackTest, APackLongerThanTheTablesPlaysItsFirstLevels) {
  enterGame();
  EXPECT_EQ(list().levelCount, kMaxLevels);
  EXPECT_TRUE(game->app().logged(
      engine::LogLevel::Info,
      "the level pack has 116 levels; the game plays the first 114 and leaves the rest"));
}

}  // namespace
}  // namespace board_test
