#include <array>
#include <numeric>
#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/headless/FakeAdSdk.h"
#include "engine/scene/World.h"
#include "engine/widgets/Modal.h"
#include "game/levellist/LevelList.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect i = a.intersect(b);
  return i.w > 0 && i.h > 0;
}

// The game on the bundled pack, played through the screen: taps land where
// a finger would, on whatever is drawn on top there.
class WindowOrderTest : public BoardTest {
 protected:
  WindowOrderTest() : BoardTest({}, testing_support::gameAssets() + "/levels") {}

  // Level 2 with all but its last word found, the game not rated yet.
  void nearlyFinishLevelTwo() {
    ProgressRecord record = stored();
    record.finishedLevels[0] = 1;
    record.foundWords[0].resize(19);
    std::iota(record.foundWords[0].begin(), record.foundWords[0].end(), 0);
    record.rated = false;
    record.save();
  }
  engine::Node& levelButton(std::size_t level) { return node(paths::kLevelButtons)->child(level); }
  // Opens a level from the list and waits for the please-wait panel to go.
  void openFromList(std::size_t level) {
    ASSERT_TRUE(touch(levelButton(level))) << level;
    game->runFor(0.5);
  }
  bool touch(std::string_view path) { return game->app().touch(path); }
  bool touch(engine::Node& n) { return game->app().touch(n); }
  const engine::Node* top() { return engine::topModal(game->world()); }
  engine::Node* node(std::string_view path) { return game->find(path); }
  bool listShown() { return node(paths::kLevelPanel)->worldPosition().x == 0; }
};

TEST_F(WindowOrderTest, AtALevelsEndTheRateWindowIsOnTopThenTheVictoryWindowThenNothing) {
  nearlyFinishLevelTwo();
  enterGame();
  game->runFor(0.5);
  openFromList(1);
  ASSERT_FALSE(listShown());
  EXPECT_EQ(top(), nullptr) << "no window over a board in play";

  solve(19);
  game->runFor(0.6);  // the windows' opening clips
  ASSERT_TRUE(active(paths::kVictoryWindow));
  ASSERT_TRUE(active(paths::kRateWindow));
  EXPECT_EQ(top(), node(paths::kRateWindow)) << "the rate window is answered first";
  const engine::Rect next = node(paths::kVictoryNext)->canvasRect();
  EXPECT_EQ(game->app().touchAt({next.x + next.w / 2, next.y + next.h / 2}), node(paths::kRateOpen))
      << "where Next lies, the rate window's Rate takes the tap";
  EXPECT_TRUE(active(paths::kVictoryWindow));
  EXPECT_EQ(game->app().links().opened().size(), 1u) << "the finger there pressed Rate";
  EXPECT_TRUE(stored().rated);
  game->runFor(0.6);  // its closing clip
  EXPECT_FALSE(active(paths::kRateWindow));
  EXPECT_EQ(top(), node(paths::kVictoryWindow));

  EXPECT_TRUE(touch(paths::kVictoryNext));
  game->runFor(0.3);
  EXPECT_TRUE(listShown());
  EXPECT_EQ(top(), nullptr) << "Next leaves no window open, behind the list or anywhere";

  openFromList(2);  // the next level is current
  EXPECT_EQ(top(), nullptr) << "nothing covers the new board";
  EXPECT_FALSE(touch(paths::kRateClose));
}

TEST_F(WindowOrderTest, WindowsDimAndBlockTheVideoButtonWhichCoversNothingOfTheBoard) {
  enterGame();
  game->runFor(0.5);
  openFromList(0);
  ASSERT_TRUE(touch(paths::kRulesOk));  // the first level's rules
  game->runFor(0.6);

  engine::ads::FakeAdSdk& sdk = game->app().ads();
  sdk.rewardedVideoListener()->onRewardedVideoLoaded(false);
  game->runFor(15.5);
  engine::Node& video = *node(paths::kVideoButton);
  ASSERT_TRUE(video.activeInHierarchy());
  const engine::Rect spot = video.canvasRect();
  for (const std::string_view part : std::to_array<std::string_view>(
           {paths::kTopBar, paths::kPhotos, paths::kWordField, paths::kTiles, paths::kSliceHint,
            paths::kWordHint, paths::kShuffle})) {
    EXPECT_FALSE(overlaps(spot, node(part)->canvasRect())) << part;
  }

  sdk.setLoaded(128, true);
  sdk.setCanShow(128, true);
  ASSERT_TRUE(touch(node(paths::kPhotoTiles)->child(0)));  // the zoom opens
  game->runFor(0.6);
  ASSERT_EQ(top(), node(paths::kZoomWindow));
  EXPECT_FALSE(touch(paths::kVideoButton));
  EXPECT_EQ(sdk.count("show 128"), 0);
  ASSERT_TRUE(touch(paths::kZoomWindow));  // a tap on the shade ends the zoom
  game->runFor(1.0);
  ASSERT_EQ(top(), nullptr);

  ASSERT_TRUE(touch(paths::kBack));  // the level list covers the button too
  game->runFor(0.3);
  EXPECT_FALSE(touch(paths::kVideoButton));
  EXPECT_EQ(sdk.count("show 128"), 0);
  openFromList(0);
  EXPECT_TRUE(touch(paths::kVideoButton));
  EXPECT_EQ(sdk.count("show 128"), 1);
}

}  // namespace
}  // namespace board_test
