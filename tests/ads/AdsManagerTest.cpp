/*
 * Checks the ads manager against a fake ad SDK that records every call made to it. Entering the
 * game scene starts the manager, which registers its listeners; tests then report loads or
 * finished videos through those listeners and look at the call record, the video button and the
 * stored coins. A listener can therefore be used only after enterGame().
 */
#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/anim/Animation.h"
#include "engine/headless/FakeAdSdk.h"
#include "game/ads/AdsManager.h"
#include "game/lang/GameTables.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;
using T = GameTables;

class AdsManagerTest : public BoardTest {
 protected:
  engine::ads::FakeAdSdk& sdk() { return game->app().ads(); }
  AdsManager& ads() { return *game->find(paths::kAds)->component<AdsManager>(); }
  engine::Node& videoButton() { return *game->find(paths::kVideoButton); }
  std::string videoClip() { return videoButton().component<engine::Animation>()->playing(); }
};

TEST_F(AdsManagerTest, StartingConfiguresTheThreePlacementsInOrder) {
  enterGame();
  const std::vector<std::string> expected{"setTesting 0",
                                          "muteVideosIfCallsMuted 1",
                                          "setBannerCallbacks",
                                          "setInterstitialCallbacks",
                                          "setRewardedVideoCallbacks",
                                          "initialize 8",
                                          "initialize 3",
                                          "initialize 128"};
  // An assertion that stops the test, because begin() + 8 below would run past the end of a
  // shorter record.
  ASSERT_GE(sdk().calls().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(sdk().calls().begin(), sdk().calls().begin() + 8), expected);
  EXPECT_EQ(T::adManagerStarts, 1);
  EXPECT_EQ(sdk().lastAppKey(), game->settings().adAppKey);
  EXPECT_EQ(sdk().lastAppKey().size(), 48u);
  for (const auto& line : game->app().log()) {
    EXPECT_EQ(line.message.find(sdk().lastAppKey()), std::string::npos)
        << "the key is never logged";
  }
}

TEST_F(AdsManagerTest, TheVideoButtonComesFifteenSecondsAfterAVideoIsReady) {
  enterGame();
  // Longer than the 15 seconds of the button's delay, so its absence shows that the wait does not
  // run out before a video is ready.
  game->runFor(20);
  EXPECT_FALSE(videoButton().activeSelf()) << "no video ready yet";
  sdk().rewardedVideoListener()->onRewardedVideoLoaded(false);
  EXPECT_TRUE(T::rewardedVideoLoaded);
  // 14.9 and then 0.2 seconds put the two checks on either side of the 15 second mark.
  game->runFor(14.9);
  EXPECT_FALSE(videoButton().activeSelf());
  game->runFor(0.2);
  EXPECT_TRUE(videoButton().activeSelf());
  EXPECT_EQ(videoClip(), "ADSstart");

  enterGame();  // the scene again: the button comes back by itself, 15 s after the start
  // The count is static and outlives the scene, so the second entry makes it 2.
  EXPECT_EQ(T::adManagerStarts, 2);
  game->runFor(14.9);
  EXPECT_FALSE(videoButton().activeSelf());
  game->runFor(0.2);
  EXPECT_TRUE(videoButton().activeSelf());
}

TEST_F(AdsManagerTest, AWatchedVideoPaysTwentyFiveCoinsFromTheBalanceInTheFile) {
  enterGame();
  openLevel(0);
  sdk().setLoaded(128, true);
  sdk().setCanShow(128, true);
  ads().showRewardedVideo();
  EXPECT_EQ(sdk().count("show 128"), 1);
  sdk().rewardedVideoListener()->onRewardedVideoFinished(25, "coins");
  // The 180 coins held before, plus the 25 of the report.
  EXPECT_EQ(stored().coins, 205);
  EXPECT_EQ(board().coinsLabel->text, "205");
  EXPECT_EQ(videoClip(), "ADShide");
  sdk().rewardedVideoListener()->onRewardedVideoClosed(true);
  EXPECT_EQ(stored().coins, 205) << "closing pays nothing more";
}

TEST_F(AdsManagerTest, ABannerWaitsForItsLoadReportAndAnInterstitialForOneThatIsReady) {
  enterGame();
  openLevel(0);
  EXPECT_EQ(sdk().count("isLoaded 8"), 1);
  EXPECT_EQ(sdk().count("show 8"), 0) << "not loaded: nothing shown";
  sdk().setLoaded(8, true);
  sdk().setCanShow(8, true);
  // The level is already open here, so it is the load report itself that brings the banner up.
  sdk().bannerListener()->onBannerLoaded(150, false);
  EXPECT_EQ(sdk().count("show 8"), 1);
  ads().showInterstitial();
  EXPECT_EQ(sdk().count("show 3"), 0);
  EXPECT_EQ(sdk().count("canShow 3"), 0) << "not loaded: not even asked whether it may show";
}

TEST_F(AdsManagerTest, TheInterstitialCountsWordsFoundInEarlierPlays) {
  // Words 0 to 6 are saved as found before the game starts. Solving word 7 makes eight in all,
  // though only one is found in this play.
  ProgressRecord record = stored();
  record.foundWords[0] = {0, 1, 2, 3, 4, 5, 6};
  record.save();
  sdk().setLoaded(3, true);
  sdk().setCanShow(3, true);
  enterGame();
  openLevel(0);
  solve(7);
  game->runFor(1.1);
  EXPECT_EQ(sdk().count("show 3"), 1);
}

TEST_F(AdsManagerTest, LeavingTheGameHidesTheBannerAndUnsetsTheListeners) {
  enterGame();
  game->load(app::kMenuScene);
  EXPECT_EQ(sdk().count("hide 8"), 1);
  // With the listeners unset, a late report from the SDK has no way to reach a manager whose scene
  // was left.
  EXPECT_EQ(sdk().bannerListener(), nullptr);
  EXPECT_EQ(sdk().rewardedVideoListener(), nullptr);
  EXPECT_EQ(sdk().interstitialListener(), nullptr);
}

}  // namespace
}  // namespace board_test
