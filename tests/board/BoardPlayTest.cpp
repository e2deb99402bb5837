/*
 * Plays the word board through a running headless game: it taps tiles and photos, lets time pass,
 * and compares the scene, the board's model and the stored progress. Most tests enter the game,
 * open a level and solve words by number, and several write a progress record first to start from
 * a chosen state. Two fixtures replace the usual levels with tiny packs whose slices collide on
 * purpose. The opening order matters: a record or language must be set before the game scene is
 * entered.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/anim/Animation.h"
#include "engine/headless/FakeAdSdk.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelList.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;
using T = GameTables;

class WordFieldTest : public BoardTest {
 protected:
  WordFieldTest() : BoardTest({}, pack()) {}
  static std::string pack() {
    // The pack is needed while the base class is being constructed, before this class has members
    // of its own, so it lives in a static folder that lasts as long as the process.
    static testing_support::TempDir folder;
    writePack(folder.path(), {"apple", "apron"});
    return folder.path();
  }
};

TEST_F(WordFieldTest, TheFieldJoinsSelectedSlicesAndATapTakesTheFirstEqualOneOut) {
  enterGame();
  openLevel(0);
  const auto apple = tilesOf(0);  // AP PL E
  const auto apron = tilesOf(1);  // AP RO N
  // Both words start with the slice AP, so the field holds AP, PL, AP. The third tap came from
  // APRON's tile, but tapping that tile again removes the AP at the front and leaves PL, AP.
  tapAll({apple[0], apple[1], apron[0]});
  EXPECT_EQ(field(), "APPLAP");
  tapAll({apron[0]});
  EXPECT_EQ(field(), "PLAP") << "the first AP goes, whichever tile put it there";

  // PL is still in the field, so its tile must look selected; further down the same pointers show
  // that it returns to white once it is taken out.
  auto* state = apple[1]->componentInChildren<TileComponent>();
  EXPECT_TRUE(state->selected);
  EXPECT_EQ(state->face->color,
            T::kSelectedColors[static_cast<std::size_t>(BoardModel::paletteIndex)]);
  EXPECT_EQ(state->label->color, (engine::Color{1, 1, 1, 1}));
  // The first tap adds E and the second takes it out again.
  tapAll({apple[2], apple[2]});
  EXPECT_EQ(field(), "PLAP") << "two taps on a tile change nothing";
  tapAll({apple[1]});
  EXPECT_EQ(field(), "AP");
  EXPECT_FALSE(state->selected);
  EXPECT_EQ(state->face->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(state->label->color, T::kTileTextColor);
}

// When a word leaves, the tiles after it glide to their new cells over 0.2 s,
// and a tap on one on its way reaches it where it is drawn.
TEST_F(WordFieldTest, TheTilesThatStayGlideToTheirCellsAndTakeTapsOnTheirWay) {
  enterGame();
  openLevel(0);
  const auto apple = tilesOf(0);
  // With the word's three tiles at the front, removing them moves the grid's last tile, so it is
  // sure to have a way to glide.
  for (engine::Node* t : apple) t->setSiblingIndex(0);  // every other tile comes after them
  game->find(paths::kRulesWindow)->setActive(false);    // the first level's rules
  game->find(paths::kLevelPanel)->setWorldPosition(LevelList::kAway);  // as the list leaves it
  game->runFor(0.5);
  engine::Node& last = grid().child(grid().childCount() - 1);
  const auto centre = [](const engine::Node& n) {
    const engine::Rect r = n.canvasRect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  const engine::Vec2 from = centre(last);
  auto& layout = *grid().component<engine::GridLayout>();
  // The third slice completes APPLE, which empties the field at once, while the grid closes up
  // only some frames later.
  tapAll(apple);
  ASSERT_EQ(field(), "");
  // The wait is limited to 60 frames, so a glide that never starts fails the assertion below
  // instead of hanging the test.
  int frames = 0;
  while (!layout.gliding() && frames++ < 60) game->app().runFrames(1);
  ASSERT_TRUE(layout.gliding()) << "the word's tiles left and the others glide";
  EXPECT_FALSE(apple[0]->activeSelf());
  // Starting the glide must not move the tile yet: it is still drawn where it stood.
  EXPECT_EQ(centre(last), from);

  game->app().runFrames(6);
  const engine::Vec2 between = centre(last);
  EXPECT_NE(between, from);
  // The touch goes to the point where the tile is drawn in mid-glide, not to its old or new cell.
  // It also selects the tile, so the field, empty until now, holds just that tile's slice.
  EXPECT_EQ(game->app().touchAt(between), &last);
  EXPECT_EQ(field(), labelOf(&last));
  game->runFor(0.2);
  EXPECT_FALSE(layout.gliding());
  const engine::Vec2 to = centre(last);
  // The tile was nearer to its goal in mid-glide than at the start, so it was moving the right
  // way.
  EXPECT_LT(std::hypot(between.x - to.x, between.y - to.y),
            std::hypot(from.x - to.x, from.y - to.y));
}

class DecoyStandInTest : public BoardTest {
 protected:
  DecoyStandInTest() : BoardTest({}, pack()) {}
  static std::string pack() {
    static testing_support::TempDir folder;
    writePack(folder.path(), {"ab", "ab"});  // every decoy is AB too
    return folder.path();
  }
};

TEST_F(DecoyStandInTest, ADecoyWithTheSameSliceCompletesTheWord) {
  enterGame();
  openLevel(0);
  // Both words are the single slice AB, so one tap on a decoy spells a whole word.
  const auto decoys = tilesOf(TileComponent::kDecoy);
  ASSERT_FALSE(decoys.empty());
  tapAll({decoys[0]});
  EXPECT_EQ(letters().words[0], BoardController::kPlaceholder);
  EXPECT_EQ(field(), "");
  EXPECT_EQ(stored().foundWords[0], std::vector<int>{0});
  // Word 0 is credited although its own tile was never tapped, and that tile must stop taking
  // taps, or the word could be played again.
  EXPECT_FALSE(tilesOf(0)[0]->componentInChildren<engine::Button>()->interactable);
}

// The whole first level of the fixture pack, word by word, with a restart
// half way.
TEST_F(BoardTest, PlayingALevelToItsEnd) {
  // The folder outlives both starts of the game, so the second one reads what the first one saved.
  const testing_support::TempDir data;
  startGame(data.path());
  enterGame();
  openLevel(0);
  int coins = std::stoi(board().coinsLabel->text);
  for (int w = 0; w < 10; ++w) {
    SCOPED_TRACE(w);
    solve(w);
    // A word pays three coins, and the label and the saved record must agree after each one. Ten
    // words in this half bring 30.
    EXPECT_EQ(std::stoi(board().coinsLabel->text), coins + 3);
    coins += 3;
    EXPECT_EQ(stored().foundWords[0].size(), static_cast<std::size_t>(w + 1)) << "saved at once";
    EXPECT_EQ(stored().coins, coins);
    EXPECT_EQ(letters().words[static_cast<std::size_t>(w)], BoardController::kPlaceholder);
  }
  game->runFor(0.5);  // the solved clips end by hiding their tiles
  EXPECT_FALSE(tilesOf(3)[0]->activeSelf());
  EXPECT_FALSE(photoOf(3)->activeSelf());
  EXPECT_EQ(board().progressLine->text, "solved 10 of 20");

  startGame(data.path());  // quit and start again
  enterGame();
  openLevel(0);
  // The count, the line of progress and the hidden tiles are all rebuilt from the record, since
  // the new game shares nothing else with the old one.
  EXPECT_EQ(board().foundCount, 10);
  EXPECT_EQ(board().progressLine->text, "solved 10 of 20");
  EXPECT_EQ(std::stoi(board().coinsLabel->text), coins);
  for (int w = 0; w < 10; ++w) {
    EXPECT_EQ(letters().words[static_cast<std::size_t>(w)], BoardController::kPlaceholder);
    for (engine::Node* tile : tilesOf(w)) EXPECT_FALSE(tile->activeSelf());
    EXPECT_FALSE(photoOf(w)->activeSelf());
  }
  EXPECT_EQ(badgeOf(photoOf(3)), "4") << "a found word's photo still shows its length";

  game->find(paths::kRulesWindow)->setActive(false);
  for (int w = 10; w < 20; ++w) solve(w);
  EXPECT_EQ(game->app().audio().playsOf(app::kCompleteSound), 1);
  EXPECT_TRUE(active(paths::kRateWindow));
  EXPECT_TRUE(active(paths::kVictoryWindow));
  const ProgressRecord done = stored();
  // Finishing a level moves the counter on and clears the found words and decoys, which belong to
  // the level just left. The coins rise only by the ten words of this half, 10 times 3, with
  // nothing extra for the level.
  EXPECT_EQ(done.finishedLevels[0], 1);
  EXPECT_TRUE(done.foundWords[0].empty());
  EXPECT_TRUE(done.decoySlices[0].empty());
  EXPECT_EQ(done.coins, coins + 30);

  const auto decoys = tilesOf(TileComponent::kDecoy);
  // Checks at 0.9 s and 1.1 s enclose the one-second delay: not yet at the first, started by the
  // second.
  game->runFor(0.9);
  EXPECT_NE(decoys[0]->component<engine::Animation>()->playing(), "TextTile4");
  game->runFor(0.2);
  EXPECT_EQ(decoys[0]->component<engine::Animation>()->playing(), "TextTile4")
      << "the tiles left play the closing clip 1 s after the last word";
}

TEST_F(BoardTest, ARatedGameWithTheSoundOffOnlyShowsTheVictory) {
  ProgressRecord record = stored();
  record.rated = true;
  record.sound = false;
  // Words 0 to 18 are already found, so solving word 19 alone ends the level.
  record.foundWords[0] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  record.save();
  enterGame();
  openLevel(0);
  solve(19);
  EXPECT_TRUE(active(paths::kVictoryWindow));
  EXPECT_FALSE(active(paths::kRateWindow));
  EXPECT_EQ(game->app().audio().playsOf(app::kCompleteSound), 0);
}

// The game ended after the last word was saved and before the level was:
// opening the level again finishes it, rather than showing a board with
// nothing left to find.
TEST_F(BoardTest, ALevelWhoseWordsAreAllFoundIsFinishedWhenItOpens) {
  // All twenty words are recorded while the count of finished levels is still 0, which is the
  // state such an interruption leaves.
  ProgressRecord record = stored();
  for (int w = 0; w < 20; ++w) record.foundWords[0].push_back(w);
  record.decoySlices[0] = {"AP", "PL"};
  record.save();
  const int coins = record.coins;
  enterGame();
  openLevel(0);
  EXPECT_EQ(board().progressLine->text, "solved 20 of 20");
  EXPECT_TRUE(active(paths::kVictoryWindow));
  EXPECT_TRUE(active(paths::kRateWindow));
  EXPECT_FALSE(active(paths::kRulesWindow)) << "no rules over a finished level";
  EXPECT_EQ(game->app().audio().playsOf(app::kCompleteSound), 1);
  const ProgressRecord done = stored();
  EXPECT_EQ(done.finishedLevels[0], 1);
  EXPECT_TRUE(done.foundWords[0].empty());
  EXPECT_TRUE(done.decoySlices[0].empty());
  EXPECT_EQ(done.coins, coins) << "the words were paid when they were found";
}

// A record that holds more found words than the level has (entries of no
// word of the level, or a word twice) counts each word of the level once and
// no more: holding them all, it finishes the level when it opens.
TEST_F(BoardTest, FoundWordsOfTheRecordCountOnlyTheLevelsWordsOnce) {
  std::vector<int> all20(20);
  // The list holds 0 to 19, the numbers of the level's words. The 20 added to the copy below is
  // one past the last and names no word.
  for (int w = 0; w < 20; ++w) all20[static_cast<std::size_t>(w)] = w;
  std::vector<int> all20AndMore = all20;
  all20AndMore.push_back(20);
  struct Case {
    const char* what;
    int level;
    std::vector<int> found;
    // How many entries must be skipped. For 0, 1, 2, 5 in a level of two words, 2 and 5 are
    // skipped; for 1, 1 and the decoys' number, the second 1 and the decoys' number are, which
    // leaves one word solved.
    int ignored;
    std::string progress;
    bool finished;
  };
  const std::vector<Case> cases{
      {"21 found in a level of 20", 0, all20AndMore, 1, "solved 20 of 20", true},
      {"4 found in a level of 2 words", 2, {0, 1, 2, 5}, 2, "solved 2 of 2", true},
      {"a word twice, and the decoys' number",
       2,
       {1, 1, TileComponent::kDecoy},
       2,
       "solved 1 of 2",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame({});
    ProgressRecord record = stored();
    // The number of finished levels is also the index of the level being played, so the found
    // words belong to the level opened below.
    record.finishedLevels[0] = c.level;
    record.foundWords[0] = c.found;
    record.save();
    const int coins = record.coins;
    enterGame();
    openLevel(c.level);
    EXPECT_EQ(board().progressLine->text, c.progress);
    EXPECT_EQ(active(paths::kVictoryWindow), c.finished);
    const ProgressRecord after = stored();
    // The counter moves on only if the entries that count cover the level; otherwise the found
    // words stay in the record.
    EXPECT_EQ(after.finishedLevels[0], c.level + (c.finished ? 1 : 0));
    EXPECT_EQ(after.foundWords[0].empty(), c.finished);
    EXPECT_EQ(after.coins, coins);
    EXPECT_TRUE(game->app().logged(
        engine::LogLevel::Warning,
        "level_" + std::to_string(c.level) + ": " + std::to_string(c.ignored) +
            " of the record's found words name no word of the level, or one found before; they "
            "do not count"));
    if (!c.finished) {
      EXPECT_TRUE(tilesOf(0)[0]->activeSelf()) << "word 0 is still to find";
      EXPECT_FALSE(tilesOf(1)[0]->activeSelf());
      for (engine::Node* decoy : tilesOf(TileComponent::kDecoy))
        EXPECT_TRUE(decoy->activeSelf()) << "no word is numbered as the decoys are";
      // The skipped entries must not upset the count: one more word makes two of two.
      solve(0);
      EXPECT_TRUE(active(paths::kVictoryWindow)) << "the one word left ends the level";
    }
  }
}

TEST_F(BoardTest, AWordHintInUseCreditsItsOwnWord) {
  enterGame();
  openLevel(0);
  // The hint is set directly in the model, so no hint has to be bought or tapped. Solving any word
  // then credits the hinted one.
  board().model.hintActive = true;
  board().model.hintedWord = 5;
  solve(2);  // APPLE, while the hint is on SUN
  EXPECT_EQ(letters().words[5], BoardController::kPlaceholder);
  EXPECT_EQ(letters().words[2], "APPLE") << "still on the board, to be found later";
  EXPECT_EQ(stored().foundWords[0], std::vector<int>{5});
  // A hint is used up by one word, so solving APPLE a second time credits APPLE itself.
  EXPECT_FALSE(board().model.hintActive);
  solve(2);
  EXPECT_EQ(stored().foundWords[0], (std::vector<int>{5, 2}));
}

TEST_F(BoardTest, TwoEqualWordsAreCreditedFirstToTheFirst) {
  enterGame();
  openLevel(0);
  solve(11);  // the second CAT's tiles spell the first CAT
  EXPECT_EQ(letters().words[0], BoardController::kPlaceholder);
  EXPECT_EQ(letters().words[11], "CAT");
  solve(11);  // its tiles are still there: CAT again, for the second
  // The record keeps the order of the credits, 0 before 11, although both were spelled with the
  // tiles of word 11.
  EXPECT_EQ(stored().foundWords[0], (std::vector<int>{0, 11}));
}

TEST_F(BoardTest, AnInterstitialFollowsTheEighthAndSixteenthWordOneSecondLater) {
  auto& ads = game->app().ads();
  ads.setLoaded(3, true);
  ads.setCanShow(3, true);
  enterGame();
  openLevel(0);
  // Each of the first seven words gets more than a second, so a check started by any of them would
  // have shown an ad by now.
  for (int w = 0; w < 7; ++w) {
    solve(w);
    game->runFor(1.1);
  }
  EXPECT_EQ(ads.count("show 3"), 0);
  solve(7);
  game->runFor(0.9);
  EXPECT_EQ(ads.count("show 3"), 0);
  game->runFor(0.2);
  EXPECT_EQ(ads.count("show 3"), 1) << "one second after the eighth word";
  // Words 8 to 14 raise the count to fifteen, one short of the next ad.
  for (int w = 8; w < 15; ++w) solve(w);
  game->runFor(1.1);
  EXPECT_EQ(ads.count("show 3"), 1);
  solve(15);
  solve(16);  // within that second: at the check the count is 17
  game->runFor(1.1);
  // The sixteenth word starts a check, but a seventeenth is found before it runs. The check reads
  // the current count, 17, so no second ad is shown.
  EXPECT_EQ(ads.count("show 3"), 1) << "the count at the moment of the check";
}

TEST_F(BoardTest, ALevelWithoutWordsInTheLanguageLeavesThePanelUpInRed) {
  LanguageChoice::languageIndex = 6;  // the third fixture level has no Italian words
  enterGame();
  engine::Node* panel = game->find(paths::kPleaseWait);
  // The test puts the panel up itself; if it is still up a second after the level opened, nothing
  // took it down.
  panel->setActive(true);
  openLevel(2);
  EXPECT_TRUE(board().model.tiles.empty()) << "no words, no decoys, no photos";
  game->runFor(1.0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->component<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(BoardTest, ReadingRulesOfTheFixtureLevels) {
  struct Case {
    int language;
    int level;
    std::vector<std::string> words;
  };
  // An empty word in the expected list is a line with a key and no text. It keeps its place, so
  // MOON is still word 2 and the numbering of the later words does not shift.
  const std::vector<Case> cases{
      {0, 1, {"SUN", "", "MOON", "STAR"}},  // CR LF line ends, a line of only its key
      {3, 1, {"SOL", "LUNA", "ESTRELLA"}},  // "luna sp:": the long key at the end
      {0, 2, {"ONE", "TWO"}},               // carriage returns only
      {2, 0, {}},                           // checked below: twenty Russian words
  };
  for (const Case& c : cases) {
    // The trace number joins level and language: 13 is level 1 in language 3.
    SCOPED_TRACE(c.level * 10 + c.language);
    LanguageChoice::languageIndex = c.language;
    enterGame();
    // The level index is set and the words are read directly, without opening the level, so a
    // level of two or three words can be checked by its list alone.
    GameTables::levelIndex = c.level;
    letters().readWords(T::shortKeys[static_cast<std::size_t>(c.language)]);
    // An empty list marks the Russian case, where the number of words and the tenth one are
    // compared instead. That word has a space and a Ё, and both must survive the reading.
    if (c.words.empty()) {
      EXPECT_EQ(letters().words.size(), 20u);
      EXPECT_EQ(letters().words[9], "ЗЕЛЁНЫЙ ЧАЙ");
    } else {
      EXPECT_EQ(letters().words, c.words);
    }
  }
}

TEST_F(BoardTest, AWordFoundWhileItsPictureGlidesBackStillLeavesTheBoard) {
  enterGame();
  openLevel(0);
  game->find(paths::kRulesWindow)->setActive(false);
  ASSERT_TRUE(game->app().tap(*photoOf(4)));
  // The picture has to finish gliding out first, so that the tap below closes the zoom.
  game->runFor(1.5);
  ASSERT_TRUE(game->tap(paths::kZoomWindow));  // the picture glides back...
  solve(4);                                    // ...while its word is found
  game->runFor(1.5);
  // The end of the glide and the word's solved clip both act on the photo; whichever comes last,
  // the photo must end up hidden.
  EXPECT_FALSE(photos().zoomingOut);
  EXPECT_FALSE(photoOf(4)->activeSelf()) << "the glide's clip does not keep the photo on the board";
}

TEST(ZoomGlideTest, StepsTowardsTheTargetAndStopsOnIt) {
  using engine::Vec3;
  const Vec3 from{1, 2, 0};
  const Vec3 to{4, 6, 0};  // five units away
  EXPECT_EQ(PhotoTiles::motionStep(from, to, 0), from) << "no time, no motion";
  // The speed is ten units a second, so half a second covers exactly the five units. In 0.1 s the
  // picture moves one unit along (3, 4), which adds 0.6 and 0.8 and gives (1.6, 2.8).
  EXPECT_EQ(PhotoTiles::motionStep(from, to, 0.5f), to) << "a long frame lands on the target";
  // On the target the way left has no length and so no direction, and the step must still return
  // the target.
  EXPECT_EQ(PhotoTiles::motionStep(to, to, 0.1f), to);
  const Vec3 step = PhotoTiles::motionStep(from, to, 0.1f);
  EXPECT_FLOAT_EQ(step.x, 1.6f);
  EXPECT_FLOAT_EQ(step.y, 2.8f);
}

TEST_F(BoardTest, APhotoTapOpensTheZoomWhichGlidesOutAndBack) {
  enterGame();
  openLevel(0);
  engine::Node* photo = photoOf(4);
  ASSERT_TRUE(game->app().tap(*photo, 0));  // a frame of no time: the picture stays on the tile
  EXPECT_EQ(BoardModel::selectedPhoto, 4);
  EXPECT_TRUE(active(paths::kZoomWindow));
  engine::Node* picture = game->find(paths::kZoomPicture);
  engine::Node* target = game->find(paths::kZoomTarget);
  // The positions come out of float arithmetic, so they are compared within 0.0001; the depth is
  // left out.
  auto near = [](engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
  };
  EXPECT_TRUE(near(picture->worldPosition(), photo->worldPosition()));
  EXPECT_TRUE(photos().zoomingIn);
  EXPECT_EQ(photos().tappedPhoto.get(), photo);
  auto* border = photo->componentInChildren<TileComponent>()->border.get();
  EXPECT_EQ(border->color, T::kBorderColors[static_cast<std::size_t>(BoardModel::paletteIndex)]);
  // Only the tapped photo's border takes the palette colour; its neighbour stays grey.
  EXPECT_EQ(photoOf(3)->componentInChildren<TileComponent>()->border->color, T::kGrayBorder);

  game->runFor(2.0);
  EXPECT_FALSE(photos().zoomingIn);
  // The glide ends on the target itself, not just near it, so an exact comparison holds.
  EXPECT_EQ(picture->worldPosition(), target->worldPosition());

  ASSERT_TRUE(game->tap(paths::kZoomWindow));  // ends the zoom
  EXPECT_TRUE(photos().zoomingOut);
  game->runFor(2.0);
  EXPECT_FALSE(photos().zoomingOut);
  // The way back ends at the photo that was tapped, so its position has to be remembered while the
  // zoom is open.
  EXPECT_TRUE(near(picture->worldPosition(), photo->worldPosition()));
  EXPECT_FALSE(active(paths::kZoomWindow)) << "its closing clip hides the window";
}

}  // namespace
}  // namespace board_test
