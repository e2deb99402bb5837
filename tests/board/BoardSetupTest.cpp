/*
 * Checks how a level's board comes into being: what an opening builds, how it waits for files on
 * their way, how a build spread over frames ends, and what a later opening keeps. Other tests pin
 * the grid's measures, the shuffle, the draw of decoys and the cutting of words into slices. The
 * board tests drive the game through the fixture and read the outcome from the board's model, the
 * node tree and the stored save. What an opening depends on, such as the tile size, is set before
 * openLevel, since that call may build at once.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/resources/FolderFetch.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/DecoyDraw.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;
using T = GameTables;

TEST_F(BoardTest, OpeningTheFirstLevelBuildsItsWholeBoard) {
  enterGame();
  game->find(paths::kPleaseWait)->setActive(true);  // the level list shows it
  openLevel(0);

  EXPECT_EQ(letters().words.size(), 20u);
  EXPECT_EQ(letters().words[9], "GREEN TEA");
  EXPECT_EQ(letters().words[10], "DOOR");
  EXPECT_EQ(board().levelTitle->text, "level 1");
  EXPECT_EQ(board().progressLine->text, "solved 0 of 20");
  EXPECT_EQ(board().coinsLabel->text, "180");
  EXPECT_TRUE(active(paths::kRulesWindow)) << "the first level opens with the rules";

  // Letter tiles are counted under their word's number and decoys under kDecoy, so no tile is in
  // both sums. The model holds 20 entries more than the grid, as many as the level has words.
  std::size_t letterTiles = 0;
  for (int w = 0; w < 20; ++w) letterTiles += tilesOf(w).size();
  const std::size_t decoys = tilesOf(TileComponent::kDecoy).size();
  EXPECT_GE(decoys, 5u);
  EXPECT_LE(decoys, 10u);
  EXPECT_EQ(grid().childCount(), letterTiles + decoys);
  EXPECT_EQ(board().model.tiles.size(), letterTiles + decoys + 20);
  EXPECT_EQ(badgeOf(photoOf(9)), "9") << "GREEN TEA counts its blank";
  EXPECT_EQ(badgeOf(photoOf(2)), "5");

  EXPECT_TRUE(active(paths::kPleaseWait));
  game->runFor(0.3);
  EXPECT_FALSE(active(paths::kPleaseWait)) << "hidden 0.3 s after the opening";
}

// Level folders as a web page fetches them: none is there until the test
// lets it arrive; what was asked for is kept.
class HeldFolders final : public engine::FolderFetch {
 public:
  std::set<std::string> arrived;
  std::vector<std::string> askedAhead;
  bool present(const std::string& folder) override { return arrived.count(folder) > 0; }
  void fetchAhead(const std::string& folder) override { askedAhead.push_back(folder); }
  std::vector<std::string> coming(const std::string&) const override { return {}; }
};

HeldFolders& holdFolders(testing_support::GameHarness& game) {
  auto held = std::make_unique<HeldFolders>();
  // Taken before the move: ownership passes to the resources, but the object stays where it is, so
  // the reference holds for as long as they keep it.
  HeldFolders& folders = *held;
  game.app().services().resources().setFolderFetch(std::move(held));
  return folders;
}

TEST_F(BoardTest, ALevelWhoseFilesAreOnTheirWayWaitsBehindThePanelThenPlays) {
  HeldFolders& folders = holdFolders(*game);
  enterGame();
  game->runFor(0.5);  // the level list is built
  EXPECT_EQ(folders.askedAhead, std::vector<std::string>{"level_0"})
      << "the level the player can open is asked for ahead";

  openLevel(0);
  // Far longer than the 0.3 s after which a built board drops the panel, so the panel is seen to
  // wait for the files and not for a clock.
  game->runFor(2);
  EXPECT_TRUE(active(paths::kPleaseWait));
  EXPECT_TRUE(board().model.tiles.empty()) << "nothing is read before the files are there";
  EXPECT_EQ(board().levelTitle->text, "level 1");
  EXPECT_EQ(board().coinsLabel->text, "180");
  EXPECT_EQ(board().progressLine->text, "");
  EXPECT_FALSE(active(paths::kRulesWindow));
  EXPECT_EQ(folders.askedAhead.back(), "level_1") << "the next level is asked for ahead";

  folders.arrived.insert("level_0");
  // One frame is enough, with no new tap: the waiting board finds its files by itself.
  game->app().runFrames(1);
  EXPECT_EQ(letters().words.size(), 20u);
  EXPECT_EQ(board().progressLine->text, "solved 0 of 20");
  EXPECT_TRUE(active(paths::kRulesWindow));
  EXPECT_TRUE(active(paths::kPleaseWait));
  game->runFor(0.3);
  EXPECT_FALSE(active(paths::kPleaseWait)) << "hidden 0.3 s after the board is built";
}

// A web page builds the board a part a frame behind the panel; once built it
// is the board built at once: the same tiles in the same places, the words
// found before hidden, the same count and the rules, and the panel goes 0.3 s
// after the build, as after the opening.
TEST_F(BoardTest, ABoardBuiltInStepsEndsAsTheBoardBuiltAtOnce) {
  struct Board {
    std::vector<std::string> grid;  // each cell's label, and whether it shows
    std::size_t tiles = 0;
    std::string progress;
    // Labels are compared in grid order, so both builds have to draw the same decoys and end in
    // the same shuffle.
    bool operator==(const Board&) const = default;
  };
  const auto built = [this] {
    Board b;
    for (std::size_t i = 0; i < grid().childCount(); ++i) {
      engine::Node& cell = grid().child(i);
      b.grid.push_back(labelOf(&cell) + (cell.activeSelf() ? "" : " (hidden)"));
    }
    b.tiles = board().model.tiles.size();
    b.progress = board().progressLine->text;
    return b;
  };
  // Each run gets a new game and a save with word 3 already found. The record is saved before the
  // game is entered, and the step flag set before openLevel, which starts the build.
  const auto open = [&](bool inSteps) {
    startGame({});
    ProgressRecord record = stored();
    record.foundWords[0] = {3};
    record.save();
    enterGame();
    board().buildInSteps = inSteps;
    openLevel(0);
  };
  open(false);
  const Board atOnce = built();
  ASSERT_EQ(atOnce.progress, "solved 1 of 20");

  open(true);  // the opening's frame and the next
  EXPECT_TRUE(active(paths::kPleaseWait));
  EXPECT_EQ(board().levelTitle->text, "level 1");
  EXPECT_EQ(board().progressLine->text, "solved 1 of 20") << "the top bar from the first frame";
  EXPECT_FALSE(active(paths::kRulesWindow));
  EXPECT_LT(board().model.tiles.size(), atOnce.tiles) << "not all built yet";
  game->app().runFrames(3);
  EXPECT_EQ(built(), atOnce);
  EXPECT_TRUE(active(paths::kRulesWindow));
  openLevel(0);  // the list opens it again: nothing is built twice
  EXPECT_EQ(built(), atOnce);
  // 0.25 + 0.05 = 0.3: looked at on both sides, so a panel hidden too early fails as well.
  game->runFor(0.25);
  EXPECT_TRUE(active(paths::kPleaseWait));
  game->runFor(0.05);
  EXPECT_FALSE(active(paths::kPleaseWait)) << "hidden 0.3 s after the build";
}

TEST_F(BoardTest, APlayerWhoGoesBackWhileWaitingFindsTheLevelOnTheNextOpening) {
  HeldFolders& folders = holdFolders(*game);
  enterGame();
  const auto back = [this] { game->find(paths::kPleaseWait)->setActive(false); };
  openLevel(0);
  back();
  openLevel(0);  // the list shows no panel for the level it opened before
  EXPECT_TRUE(active(paths::kPleaseWait)) << "the board waits behind the panel again";
  back();
  folders.arrived.insert("level_0");
  // The files are there and a second passes, but with the panel down the waiting board must not
  // build.
  game->runFor(1);
  EXPECT_TRUE(board().model.tiles.empty()) << "not built behind the list";

  openLevel(0);
  EXPECT_EQ(letters().words.size(), 20u);
  EXPECT_TRUE(active(paths::kRulesWindow));
}

TEST_F(BoardTest, OpeningTheSameLevelAgainKeepsTheBoardAsItWas) {
  enterGame();
  openLevel(1 - 1);
  game->find(paths::kRulesWindow)->setActive(false);
  tapAll({tilesOf(0)[0]});
  const std::string before = field();
  const std::size_t tiles = board().model.tiles.size();
  openLevel(0);
  EXPECT_EQ(field(), before);
  EXPECT_EQ(board().model.tiles.size(), tiles);
  EXPECT_FALSE(active(paths::kRulesWindow)) << "no rebuild, no rules";
}

TEST_F(BoardTest, TheGridFollowsTheTileSize) {
  // 4 x 240 and 6 x 160 both fill 960; 7 x 135 takes 945. The size 7 is none of the other three:
  // it gets the grid of -1 but the template of 0, so cell and template are chosen apart.
  struct Case {
    int size;
    float cell;
    int columns;
    float tile;  // the side of the template used
  };
  for (const Case c :
       {Case{1, 240, 4, 240}, Case{0, 160, 6, 160}, Case{-1, 135, 7, 120}, Case{7, 135, 7, 160}}) {
    SCOPED_TRACE(c.size);
    MainMenu::tileSize = c.size;
    enterGame();
    openLevel(0);
    auto* layout = grid().component<engine::GridLayout>();
    EXPECT_EQ(layout->cellSize, c.cell);
    EXPECT_EQ(layout->columns, c.columns);
    EXPECT_EQ(tilesOf(0)[0]->find("Label")->size().x, c.tile);
    // -1 matches no level, so the next opening of level 0 cannot pass for a reopening that keeps
    // the board.
    board().builtLevel = -1;
  }
}

TEST_F(BoardTest, TheShuffleNeverDrawsTheLastPosition) {
  enterGame();
  for (const char* name : {"A", "B", "C", "D"}) grid().addChild(name);
  auto order = [&] {
    std::string s;
    for (std::size_t i = 0; i < grid().childCount(); ++i) s += grid().child(i).name();
    return s;
  };
  // Position by position: A to 2, then C (now at 1) to 0, then A (now at 2)
  // to 1, then D to 0.
  game->app().services().random().script({2, 0, 1, 0});
  // A moved node is taken out and put back in, the others closing up: ABCD, BCAD, CBAD, CABD,
  // DCAB. A draw reaches at most n - 2, here 2, so the node standing last when its turn comes has
  // to leave that place.
  board().shuffleTiles();
  EXPECT_EQ(order(), "DCAB");
  game->app().services().random().script({3});  // n - 1 is out of the range asked for
  EXPECT_THROW(board().shuffleTiles(), std::logic_error);
}

TEST_F(BoardTest, DecoysAreSavedAndComeBackTheSameAfterLeavingAndAfterARestart) {
  const testing_support::TempDir data;
  startGame(data.path());
  enterGame();
  openLevel(0);
  auto decoyTexts = [&] {
    std::vector<std::string> texts;
    for (const auto& tile : board().model.tiles) {
      if (tile->componentInChildren<TileComponent>()->wordNumber == TileComponent::kDecoy) {
        texts.push_back(labelOf(tile.get()));
      }
    }
    return texts;
  };
  const std::vector<std::string> first = decoyTexts();
  EXPECT_EQ(stored().decoySlices[0], first);
  for (const std::string& d : first) {
    EXPECT_NE(std::find(letters().slicePool.begin(), letters().slicePool.end(), d),
              letters().slicePool.end())
        << d << " repeats a real slice";
  }
  enterGame();  // leave and come back
  openLevel(0);
  EXPECT_EQ(decoyTexts(), first);
  startGame(data.path());  // and after a restart
  enterGame();
  openLevel(0);
  EXPECT_EQ(decoyTexts(), first);
}

TEST(DecoyDrawTest, FiveToTenDecoysAsTheDrawsDistributeThem) {
  engine::Random random(20261222);
  const std::vector<std::string> pool{"AP", "PL", "E"};
  // Indexed by the number of decoys, 0 to 10; the ASSERT on the upper limit runs before the count
  // is raised and so keeps the index in range.
  std::array<int, 11> counts{};
  constexpr int kRuns = 60000;
  for (int i = 0; i < kRuns; ++i) {
    const auto decoys = drawDecoys(pool, random);
    ASSERT_GE(decoys.size(), 5u);
    ASSERT_LE(decoys.size(), 10u);
    ++counts[decoys.size()];
  }
  // These are the shares of a limit drawn anew from 5 to 10 before each further decoy. At five
  // decoys one limit in six ends the draw: 1/6. At six, two in six do: 5/6 x 2/6 = 5/18. At seven,
  // three in six: 5/6 x 4/6 x 3/6 = 5/18. Ten is reached by what is left, 5/324, and the six
  // shares add up to 1.
  const std::array<double, 6> expected{1.0 / 6,  5.0 / 18,   5.0 / 18,
                                       5.0 / 27, 25.0 / 324, 5.0 / 324};
  for (std::size_t n = 5; n <= 10; ++n) {
    // Over 60000 runs the largest share, 5/18, has a standard deviation of about 0.0018, so 0.006
    // allows more than three of them and still tells neighbouring shares apart where they differ.
    EXPECT_NEAR(counts[n] / double(kRuns), expected[n - 5], 0.006) << n << " decoys";
  }
  EXPECT_TRUE(drawDecoys({}, random).empty()) << "no slice to draw from, no decoy";
}

// A level of the test's own words.
class OwnLevelTest : public BoardTest {
 protected:
  // Static, because it runs as an argument to the base constructor, before the fixture exists. The
  // list of folders is static too, so they outlast the game that reads them.
  static std::string pack(const std::vector<std::string>& words, int pictures = -1) {
    static std::vector<std::unique_ptr<testing_support::TempDir>> folders;
    folders.push_back(std::make_unique<testing_support::TempDir>());
    writePack(folders.back()->path(), words, pictures);
    return folders.back()->path();
  }
  explicit OwnLevelTest(const std::vector<std::string>& words, int pictures = -1)
      : BoardTest({}, pack(words, pictures)) {}
};

class SlicingTest : public OwnLevelTest {
 protected:
  SlicingTest() : OwnLevelTest({"apple", "tree", "a", "", "ice tea", "домик", "tree"}, 9) {}
};

TEST_F(SlicingTest, WordsAreCutIntoTwoLetterSlicesByCodePoints) {
  enterGame();
  openLevel(0);
  auto labels = [&](int w) {
    std::vector<std::string> out;
    for (engine::Node* t : tilesOf(w)) out.push_back(labelOf(t));
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(labels(0), (V{"AP", "PL", "E"}));
  EXPECT_EQ(labels(1), (V{"TR", "EE"}));
  EXPECT_EQ(labels(2), (V{"A"}));
  EXPECT_EQ(labels(3), V{}) << "a line of only its key gives an empty word, without tiles";
  EXPECT_EQ(letters().words[3], BoardController::kPlaceholder) << "found at once, with no tap";
  EXPECT_EQ(board().foundCount, 1);
  EXPECT_EQ(labels(4), (V{"IC", "E ", "TE", "A"}));
  // Five letters but ten bytes in UTF-8: cut every two bytes, the word would give five slices of
  // one letter.
  EXPECT_EQ(labels(5), (V{"ДО", "МИ", "К"}));
  EXPECT_EQ(labels(6), (V{"TR", "EE"})) << "an equal word has tiles of its own";
  EXPECT_EQ(BoardModel::selectedPhoto, -1);
  int photosMade = 0;
  for (int w = 0; w < 9; ++w) photosMade += photoOf(w) != nullptr ? 1 : 0;
  EXPECT_EQ(photosMade, 7) << "nine pictures for seven words make seven photos";
  EXPECT_EQ(badgeOf(photoOf(3)), "0");
}

}  // namespace
}  // namespace board_test
