/*
 * Tests the local ad network's loading, showing, paying and closing with short delays and a
 * listener that notes events as text. Each test starts with the rewarded video already
 * initialized, moves time on with frames, and compares what was heard or which ad nodes exist.
 * Events are queued and reach the listener in a later update, not inside the call that causes
 * them.
 */
#include <gtest/gtest.h>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using namespace engine::ads;

// Hears the rewarded video's events.
class VideoEar : public RewardedVideoListener, public engine::Tracked {
 public:
  // Kept in order of arrival, so a test can compare the whole sequence and catch a repeated or
  // misplaced event.
  std::vector<std::string> heard;
  void onRewardedVideoLoaded(bool) override { heard.push_back("loaded"); }
  void onRewardedVideoShown() override { heard.push_back("shown"); }
  void onRewardedVideoFinished(double amount, const std::string& name) override {
    heard.push_back("finished " + std::to_string(static_cast<int>(amount)) + " " + name);
  }
  void onRewardedVideoClosed(bool finished) override {
    heard.push_back(finished ? "closed done" : "closed early");
  }
};

// A component that listens, as the game's ads manager does.
class ListeningComponent : public engine::Component, public RewardedVideoListener {
 public:
  // Points to a list owned by the test, which can still be read after this component is destroyed.
  std::vector<std::string>* heard = nullptr;
  void onRewardedVideoShown() override { heard->push_back("shown"); }
};

class LocalAdNetworkTest : public EngineTest {
 protected:
  LocalAdNetworkTest() {
    // Both members exist by the time the constructor body runs, so ear can be passed on although
    // it is declared after network.
    network.setRewardedVideoCallbacks({ear, ear});
    network.initialize("key", RewardedVideo, false);
  }
  void frames(double seconds) {
    // The network is updated by hand after each world frame, with the clock's current time. A
    // duration that is not a whole number of frames is rounded up to the next one.
    for (double t = 0; t < seconds; t += kFrame) {
      world().frame(engine::Clock::fromSeconds(kFrame));
      network.update(app.services().clock().time());
    }
  }
  // The reward differs from the game's, so hearing "finished 7 gems" shows that amount and name
  // come from these settings.
  LocalAdNetwork network{{.loadSeconds = 2,
                          .videoSeconds = 3,
                          .title = "House",
                          .picture = "",
                          .rewardAmount = 7,
                          .rewardName = "gems"}};
  VideoEar ear;
};

TEST_F(LocalAdNetworkTest, AVideoLoadsAfterItsDelayAndPaysOnlyWhenWatchedToTheEnd) {
  frames(1.5);
  EXPECT_FALSE(network.isLoaded(RewardedVideo));
  // 1.5 s falls short of the 2 s load; one more second makes 2.5 s and passes it.
  frames(1.0);
  ASSERT_TRUE(network.isLoaded(RewardedVideo));
  EXPECT_EQ(ear.heard, std::vector<std::string>{"loaded"});

  ASSERT_TRUE(network.show(RewardedVideo));
  EXPECT_FALSE(network.isLoaded(RewardedVideo)) << "a shown ad must load again";
  frames(1.0);
  ASSERT_NE(world().find("AdVideo/Close"), nullptr);
  EXPECT_TRUE(app.tap("AdVideo/Close"));  // closed early
  // The tap closes the video, but the listener hears of it only at this update.
  network.update(app.services().clock().time());
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"loaded", "shown", "closed early"}));

  // 2.5 s covers the 2 s reload, and the 3.2 s after showing cover the 3 s video. This time
  // "finished" comes before "closed done", whereas the early close gave no "finished" at all.
  frames(2.5);
  ASSERT_TRUE(network.show(RewardedVideo));
  frames(3.2);
  EXPECT_EQ(world().find("AdVideo/Card/Countdown")->component<engine::Text>()->text, "✓");
  app.tap("AdVideo/Close");
  network.update(app.services().clock().time());
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"loaded", "shown", "closed early", "loaded",
                                                 "shown", "finished 7 gems", "closed done"}));
}

TEST_F(LocalAdNetworkTest, ABannerShowsAtTheBottomUntilHidden) {
  network.initialize("key", Banner, false);
  // Just past the 2 s load delay, which holds for banners as well.
  frames(2.1);
  ASSERT_TRUE(network.canShow(Banner));
  network.show(Banner);
  engine::Node* banner = world().find("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->canvasRect().y + banner->canvasRect().h, engine::kCanvasHeight);
  EXPECT_FALSE(network.canShow(Banner)) << "already up";
  network.hide(Banner);
  // Gives the world a few frames to remove the hidden banner's node before looking for it.
  frames(0.1);
  EXPECT_EQ(world().find("AdBanner"), nullptr);
}

TEST_F(LocalAdNetworkTest, AListenerWhoseOwnerIsDestroyedIsNeverCalledAgain) {
  std::vector<std::string> heard;
  engine::Node& node = world().createRoot("listener");
  auto& listener = node.addComponent<ListeningComponent>();
  listener.heard = &heard;
  // Takes the place of ear, so from here on the events go to the component.
  network.setRewardedVideoCallbacks({listener, listener});
  frames(2.1);
  ASSERT_TRUE(network.show(RewardedVideo));  // "shown" is on its way
  // Destroyed before a frame could deliver the waiting event; if the network still called its
  // listener, heard would hold "shown".
  node.destroy();
  frames(0.2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine_test
