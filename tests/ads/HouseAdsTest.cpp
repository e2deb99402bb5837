#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/ads/AdsManager.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;

// The game with the house ads of desktop play in place of a phone's network.
class HouseAdsTest : public BoardTest {
 protected:
  HouseAdsTest() : BoardTest({}, {}, Ads::House) {}

  // The first level open, its rules closed, and a video ready: the button is up.
  void videoReady() {
    enterGame();
    game->runFor(0.5);
    ASSERT_TRUE(game->app().touch(game->find(paths::kLevelButtons)->child(0)));
    game->runFor(0.5);
    ASSERT_TRUE(game->app().touch(paths::kRulesOk));
    game->runFor(18.5);  // the video loads in 3 s, its button comes 15 s later
    ASSERT_TRUE(active(paths::kVideoButton));
  }
  void watch() {
    ASSERT_TRUE(game->app().touch(paths::kVideoButton));
    game->runFor(0.1);
    ASSERT_NE(game->find("AdVideo"), nullptr);
  }
  int coins() { return stored().coins; }
};

TEST_F(HouseAdsTest, BackDuringAFullScreenAdClosesItAndTheSceneUnderItDoesNotSeeTheKey) {
  videoReady();
  watch();
  game->runFor(2);
  game->app().pressBack();
  game->runFor(0.1);
  EXPECT_EQ(game->find("AdVideo"), nullptr) << "back closed the video";
  EXPECT_EQ(game->world().activeBuildIndex(), app::kGameScene) << "and loaded no scene";
  game->runFor(10);
  EXPECT_EQ(coins(), 180) << "a video closed early pays nothing";

  game->find(paths::kAds)->component<AdsManager>()->showInterstitial();
  game->runFor(0.1);
  ASSERT_NE(game->find("AdInterstitial"), nullptr);
  game->app().pressBack();
  game->runFor(0.1);
  EXPECT_EQ(game->find("AdInterstitial"), nullptr);
  EXPECT_EQ(game->world().activeBuildIndex(), app::kGameScene);
  game->app().pressBack();  // with no ad up, the key is the scene's again
  game->runFor(0.1);
  EXPECT_EQ(game->world().activeBuildIndex(), app::kMenuScene);
}

TEST_F(HouseAdsTest, AVideoWatchedToItsEndPaysEvenWhenThePlayerHasLeftTheScene) {
  videoReady();
  watch();
  game->load(app::kMenuScene);  // the scene that asked for it is gone
  game->runFor(7);              // the video runs to its end
  EXPECT_EQ(coins(), 205);
  game->app().pressBack();  // closes the finished video, does not quit the menu
  game->runFor(0.1);
  EXPECT_EQ(game->find("AdVideo"), nullptr);
  EXPECT_FALSE(game->app().services().quitRequested());
  EXPECT_EQ(coins(), 205) << "paid once";

  videoReady();  // back in the game, a video pays through the game's own manager again
  watch();
  game->runFor(7);
  EXPECT_EQ(coins(), 230);
  EXPECT_EQ(board().coinsLabel->text, "230");
}

TEST_F(HouseAdsTest, TheBannerHasItsOwnStripAndSpeaksThePlayersLanguage) {
  for (const auto& [lang, line] :
       std::vector<std::pair<int, std::string>>{{0, "Wordslice — play in 7 languages"},
                                                {1, "Wordslice — jouez en 7 langues"},
                                                {2, "Wordslice — играйте на 7 языках"}}) {
    LanguageChoice::languageIndex = lang;
    enterGame();
    game->runFor(3.5);
    engine::Node* banner = game->find("AdBanner");
    ASSERT_NE(banner, nullptr) << lang;
    EXPECT_EQ(banner->find("Title")->component<engine::Text>()->text, line);
    const engine::Rect strip = banner->canvasRect();
    EXPECT_EQ(strip.y + strip.h, engine::kCanvasHeight);
    for (const std::string_view part : {paths::kHintPanel.path(), paths::kTiles.path()}) {
      const engine::Rect r = game->find(part)->canvasRect();
      EXPECT_LE(r.y + r.h, strip.y) << part << " lies above the banner";
    }
    game->load(app::kMenuScene);  // the banner goes with the board
    game->runFor(0.1);
  }
}

}  // namespace
}  // namespace board_test
