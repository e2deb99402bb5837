/*
 * Plays the slice hint, the word hint and the shuffle on a real board and checks what they show,
 * charge and save. A hint leaves its trace in three places: the HintPanel's text and counters, the
 * BoardModel's current word and selection, and the saved ProgressRecord. In the record,
 * sliceHintWords and sliceHintDepths run in parallel for each level, while wordHintWords lists the
 * words revealed in full. Tests that edit the record do so before open(), and random draws are
 * scripted so that the word picked is known.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "game/hints/HintPanel.h"
#include "game/lang/GameTables.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;
using T = GameTables;
using Ints = std::vector<int>;

// The first fixture level, with a purse the test chooses.
class HintsTest : public BoardTest {
 protected:
  // Saves the purse but does not open the level, so a test can still change the record before it
  // calls open().
  explicit HintsTest(int coins = 1000, const std::string& levels = {}) : BoardTest({}, levels) {
    ProgressRecord record = stored();
    record.coins = coins;
    record.save();
  }
  // Opens level 0, which is why the checks read index [0] of the saved lists.
  void open() {
    enterGame();
    openLevel(0);
    game->find(paths::kRulesWindow)->setActive(false);
  }
  // Looked up at each call, because a test may start the game again and a kept reference would
  // belong to the old scene.
  HintPanel& hints() { return *game->find(paths::kBoard)->component<HintPanel>(); }
  std::string hintText() { return hints().hintText->text; }
  // Reads the saved record, not the label, so a check on it also proves that the charge was
  // stored.
  int coins() { return stored().coins; }
  // Uses the slice hint; a random pick, if any, takes candidate `pick`.
  void sliceHint(int pick = -1) {
    // `pick` is a position in the list of words still open to a draw, not a word number. Leave it
    // out when a photo is selected or a word is already under way, as nothing is drawn then.
    if (pick >= 0) game->app().services().random().script({pick});
    ASSERT_TRUE(game->tap(paths::kSliceHint));
  }
  void wordHint(int pick = -1) {
    if (pick >= 0) game->app().services().random().script({pick});
    ASSERT_TRUE(game->tap(paths::kWordHint));
  }
  void tapPhoto(int word) { ASSERT_TRUE(game->app().tap(*photoOf(word))); }
  bool logged(const char* line) { return game->app().logged(engine::LogLevel::Info, line); }
};

// APPLE: slices AP, PL, E, then its photo.
TEST_F(HintsTest, TheSliceHintShowsOneMoreSliceAtEachUseAndChargesEachTime) {
  open();
  sliceHint(2);  // the third candidate of twenty: APPLE
  EXPECT_EQ(hintText(), "AP");
  EXPECT_EQ(coins(), 1000 - 55);
  EXPECT_EQ(stored().sliceHintWords[0], Ints{2});
  // The depth is the zero-based index of the last slice shown, so one slice shown is stored as 0
  // while slicesShown is 1.
  EXPECT_EQ(stored().sliceHintDepths[0], Ints{0});
  EXPECT_EQ(hints().sliceHintWord, 2);
  EXPECT_EQ(hints().slicesShown, 1);
  EXPECT_EQ(board().coinsLabel->text, "945") << "the board shows the coins of the file";
  auto border = [&](engine::Node* tile) {
    return tile->componentInChildren<TileComponent>()->border->color;
  };
  // Just the tiles of the slices shown so far and the photo take the level's colour; the tile of
  // the next slice stays grey.
  const engine::Color level = T::kBorderColors[static_cast<std::size_t>(BoardModel::paletteIndex)];
  EXPECT_EQ(border(tilesOf(2)[0]), level);
  EXPECT_EQ(border(tilesOf(2)[1]), T::kGrayBorder);
  EXPECT_EQ(border(photoOf(2)), level);

  // No pick is scripted: the panel goes on with its current word.
  sliceHint();
  EXPECT_EQ(hintText(), "APPL");
  EXPECT_EQ(coins(), 1000 - 110);
  EXPECT_EQ(stored().sliceHintDepths[0], Ints{1});
  sliceHint();
  EXPECT_EQ(hintText(), "APPLE");
  EXPECT_EQ(coins(), 1000 - 165);
  // Depth 2 is the last of the three slices. Reaching it also enters the word in wordHintWords and
  // clears the current word and the selection.
  EXPECT_EQ(stored().sliceHintDepths[0], Ints{2});
  EXPECT_EQ(stored().wordHintWords[0], Ints{2}) << "fully revealed";
  EXPECT_EQ(hints().sliceHintWord, -1);
  EXPECT_EQ(BoardModel::selectedPhoto, -1);
}

TEST_F(HintsTest, APhotoTapShowsTheBoughtSlicesAgainFreeOfCharge) {
  open();
  sliceHint(2);
  sliceHint();  // AP PL bought
  tapPhoto(7);  // another photo: APPLE is left half revealed
  EXPECT_EQ(hintText(), "");
  tapPhoto(2);
  EXPECT_EQ(hintText(), "APPL");
  EXPECT_EQ(coins(), 1000 - 110) << "no charge for what was bought";
  EXPECT_TRUE(board().model.hintActive);
  EXPECT_EQ(board().model.hintedWord, 2);
  // Restored from the saved depth: 1 + 1 = 2 slices, so the next paid use shows the third.
  EXPECT_EQ(hints().slicesShown, 2);
  sliceHint();
  EXPECT_EQ(hintText(), "APPLE");
  EXPECT_EQ(coins(), 1000 - 165);

  tapPhoto(2);  // after the last slice: shown again, recorded once more, nothing current
  EXPECT_EQ(hintText(), "APPLE");
  // The list can hold a word twice, so its size is not the number of words revealed.
  EXPECT_EQ(stored().wordHintWords[0], (Ints{2, 2}));
  EXPECT_EQ(hints().sliceHintWord, -1);
  EXPECT_EQ(BoardModel::selectedPhoto, -1) << "although its border is coloured";
}

TEST_F(HintsTest, HintsSurviveARestart) {
  const testing_support::TempDir data;
  // The new folder starts with a record of its own, so the purse set by the constructor does not
  // count here and is filled again.
  startGame(data.path());
  ProgressRecord rich = stored();
  rich.coins = 1000;
  rich.save();
  open();
  sliceHint(2);
  // The same folder with a new game: what it knows of the hint can come just from the saved
  // record.
  startGame(data.path());
  open();
  tapPhoto(2);
  EXPECT_EQ(hintText(), "AP");
  EXPECT_EQ(coins(), 1000 - 55);
}

TEST_F(HintsTest, TheWordHintRevealsAWholeWordAndItsRestoreShowsAllOfIt) {
  open();
  tapPhoto(2);
  wordHint();
  EXPECT_EQ(hintText(), "APPLE") << "the word alone: the photo's first label is empty";
  EXPECT_EQ(badgeOf(photoOf(2)), "5") << "the badge keeps the letter count";
  EXPECT_EQ(coins(), 1000 - 155);
  EXPECT_EQ(stored().sliceHintWords[0], Ints{2});
  // A word hint stores the number of slices, 3, one past the last index. That sets it apart from a
  // word revealed slice by slice, which ends at depth 2.
  EXPECT_EQ(stored().sliceHintDepths[0], Ints{3});
  EXPECT_EQ(stored().wordHintWords[0], Ints{2});
  EXPECT_TRUE(board().model.hintActive);
  EXPECT_EQ(board().model.hintedWord, 2);
  EXPECT_EQ(BoardModel::selectedPhoto, -1);

  tapPhoto(2);
  EXPECT_EQ(hintText(), "APPLE");
  EXPECT_EQ(hints().sliceHintWord, 2);
  // Depth 3 + 1 = 4, more than the three slices the word has. The slice hint that follows
  // therefore finds none left, clears the text and charges nothing.
  EXPECT_EQ(hints().slicesShown, 4);
  sliceHint();
  EXPECT_EQ(hintText(), "") << "nothing more to show";
  EXPECT_EQ(coins(), 1000 - 155) << "and nothing charged";

  tapPhoto(2);
  wordHint();  // revealed already: shown again, not charged
  EXPECT_EQ(hintText(), "APPLE");
  EXPECT_EQ(coins(), 1000 - 155);
}

TEST_F(HintsTest, AWordHintCreditsItsOwnWordWhenAnotherIsSpelled) {
  open();
  tapPhoto(5);
  wordHint();
  solve(2);  // APPLE spelled while the hint is on SUN
  // The number saved as found is that of the hinted word, 5, while the letters appear in the row
  // of the word really spelled, 2.
  EXPECT_EQ(stored().foundWords[0], Ints{5});
  EXPECT_EQ(letters().words[5], BoardController::kPlaceholder);
  EXPECT_EQ(letters().words[2], "APPLE");
}

TEST_F(HintsTest, RandomPicksSkipWordsWithBoughtSlices) {
  open();
  sliceHint(0);  // CAT gets a record
  solve(1);      // clears the current word and the selected photo
  // With word 1 solved and word 0 recorded the candidates are 2, 3, 4 and so on, so position 0 is
  // word 2. Were CAT still among them, this would buy its second slice instead.
  sliceHint(0);  // the first candidate is now APPLE (2): DOG is solved, CAT recorded
  EXPECT_EQ(hints().sliceHintWord, 2);
  EXPECT_EQ(hintText(), "AP");
  tapPhoto(9);  // a selected photo wins over the draw
  sliceHint();
  EXPECT_EQ(hintText(), "GR");
}

TEST_F(HintsTest, WithNothingLeftTheHintsSaySoAndChargeNothing) {
  ProgressRecord record = stored();
  for (int w = 0; w < 20; ++w) record.sliceHintWords[0].push_back(w);
  // One depth for each word pushed above, to keep the two lists in step. The round brackets
  // matter: Ints{20, 0} would be a list of two numbers.
  record.sliceHintDepths[0] = Ints(20, 0);
  for (int w = 0; w < 20; ++w) record.wordHintWords[0].push_back(w);
  record.save();
  open();
  sliceHint();
  EXPECT_TRUE(logged(HintPanel::kNothingLeft));
  wordHint();
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(hintText(), "");
}

// One purchase: the coins at the start, the hint tapped, whether it is granted, and the coins
// afterwards.
struct Purse {
  int coins;
  bool slice;  // the slice hint, else the word hint
  bool goesThrough;
  int left;
};

// The case's name in the test list, e.g. "55 coins, slice hint".
void PrintTo(const Purse& p, std::ostream* out) {
  *out << p.coins << " coins, " << (p.slice ? "slice" : "word") << " hint";
}

class HintPriceTest : public HintsTest, public ::testing::WithParamInterface<Purse> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used here to
  // fill the purse.
  HintPriceTest() : HintsTest(GetParam().coins) {}
};

TEST_P(HintPriceTest, AHintNeedsItsPriceAndLeavesWhatIsLeft) {
  const Purse p = GetParam();
  open();
  if (p.slice) {
    sliceHint(0);
  } else {
    wordHint(0);
  }
  EXPECT_EQ(coins(), p.left);
  EXPECT_EQ(logged(p.slice ? HintPanel::kSmallRefused : HintPanel::kBigRefused), !p.goesThrough);
  // Holds for both hints, since a word hint enters its word in sliceHintWords too. A refused one
  // must leave no record.
  EXPECT_EQ(stored().sliceHintWords[0].empty(), !p.goesThrough);
}

// Each hint is tried one coin short and with the exact price: 54 and 55, 154 and 155. Having just
// enough is enough, and leaves 0.
INSTANTIATE_TEST_SUITE_P(Prices, HintPriceTest,
                         ::testing::Values(Purse{54, true, false, 54}, Purse{55, true, true, 0},
                                           Purse{154, false, false, 154},
                                           Purse{155, false, true, 0}));

TEST_F(HintsTest, TheShuffleIsFreeAndPlaysItsClip) {
  ProgressRecord record = stored();
  record.coins = 0;
  record.save();
  open();
  game->runFor(1.0);
  const std::size_t n = grid().childCount();
  // Every child in turn to the front: the order reverses, and the first
  // child reaches the last place only by being shifted.
  for (std::size_t i = 0; i < n; ++i) game->app().services().random().script({0});
  // Both nodes are remembered before the tap, because the shuffle changes which child an index
  // refers to.
  engine::Node* first = &grid().child(0);
  engine::Node* last = &grid().child(n - 1);
  ASSERT_TRUE(game->tap(paths::kShuffle));
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(logged(HintPanel::kSmallRefused));
  EXPECT_EQ(first->siblingIndex(), n - 1);
  EXPECT_EQ(last->siblingIndex(), 0u);
  EXPECT_EQ(first->component<engine::Animation>()->playing(), "TextTileShuffle");
}

TEST_F(HintsTest, AShuffleRightAfterAFoundWordLetsItsTilesLeave) {
  open();
  game->runFor(1.0);
  solve(2);
  // The shuffle is tapped before the test lets any more time pass, and must not keep the solved
  // word's tiles from leaving the board.
  ASSERT_TRUE(game->tap(paths::kShuffle));
  game->runFor(1.0);
  for (engine::Node* tile : tilesOf(2))
    EXPECT_FALSE(tile->activeSelf()) << "gone, not stuck half faded";
  for (engine::Node* tile : tilesOf(3)) EXPECT_EQ(tile->opacity(), 1) << "the others are whole";
}

// A level with the single word "ab", so every other word number has no tiles.
class ShortLevelHintsTest : public HintsTest {
 protected:
  ShortLevelHintsTest() : HintsTest(1000, pack()) {}
  // Static because it runs while the base class's arguments are being evaluated, before the
  // fixture exists. The folder is static as well, so the pack outlives this call and is still
  // there when the level is read.
  static std::string pack() {
    static testing_support::TempDir folder;
    writePack(folder.path(), {"ab"});
    return folder.path();
  }
};

TEST_F(ShortLevelHintsTest, AHintForAWordWithoutTilesChangesNothing) {
  open();
  // Set directly, since there is no photo 7 to tap. Both hints then aim at a word without tiles
  // and must stop before charging or recording anything.
  BoardModel::selectedPhoto = 7;  // a photo that is not on the board
  sliceHint();
  wordHint();
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(stored().sliceHintWords[0].empty());
  EXPECT_EQ(hints().sliceHintWord, -1);
  EXPECT_TRUE(game->app().logged(engine::LogLevel::Info, "no tile on the board for hint word 7"));
  // Without this the next hint would go to word 7 again instead of drawing one.
  BoardModel::selectedPhoto = -1;
  sliceHint(0);  // the only word with tiles
  EXPECT_EQ(hintText(), "AB");
}

}  // namespace
}  // namespace board_test
