#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/platform/AdSdk.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace engine::ads {

// What the house ads show and pay; the game hands in its own name, picture and
// reward.
struct LocalAdConfig {
  double loadSeconds = 3;   // from initialise, or from the end of a showing, to loaded
  double videoSeconds = 6;  // how long the rewarded video runs
  std::string title{};      // the full-screen ads' heading
  std::string picture{};    // asset path of the house ad's picture
  // What a video watched to its end reports to its listener.
  double rewardAmount = 0;
  std::string rewardName{};
  // The banner's line, asked for each time the banner shows, so that the game
  // can give it in the player's language; the title alone when unset.
  std::function<std::string()> bannerText{};
};

// An advertising network for desktop play that shows the game's own house
// ads in the window: a banner in the strip at the bottom (kBannerStripHeight),
// an interstitial over the whole screen until it is closed, and a rewarded
// video with a countdown that reports "finished" only when watched to the
// end. The full-screen ads are modals above every window and take the back
// key while they are up, which closes them (a video early). Ads load a while
// after they are initialised, and load again after every showing. Events
// reach the listeners in the frame's ad phase (update()).
class LocalAdNetwork final : public AdSdk {
 public:
  explicit LocalAdNetwork(LocalAdConfig config) : config_(std::move(config)) {}

  void setTesting(bool) override {}
  void muteVideosIfCallsMuted(bool) override {}
  void setInterstitialCallbacks(Handle<InterstitialListener> listener) override {
    interstitial_ = listener;
  }
  void setRewardedVideoCallbacks(Handle<RewardedVideoListener> listener) override {
    rewarded_ = listener;
  }
  void setBannerCallbacks(Handle<BannerListener> listener) override { banner_ = listener; }
  void initialize(const std::string& appKey, int placements, bool consent) override;
  bool isLoaded(int placement) override;
  bool canShow(int placement) override;
  bool show(int placement) override;
  void hide(int placement) override;
  void update(double now) override;
  std::optional<double> nextUpdate(double now) const override;
  bool takeBackKey() override;

 private:
  struct Slot {
    bool initialised = false;
    bool loaded = false;
    bool showing = false;
    double readyAt = 0;
    Handle<Node> overlay;
  };
  Slot* slot(int placement);
  void scheduleLoad(Slot& s);
  void close(int placement, bool finished);
  Node& makeOverlay(int placement);
  Node& bannerStrip(World& world);
  Node& fullScreen(World& world, const std::string& name, int placement);
  void later(std::function<void()> event) { events_.push_back(std::move(event)); }

  LocalAdConfig config_;
  // The slots of the three placements, in this order.
  static constexpr std::size_t kBannerSlot = 0, kInterstitialSlot = 1, kVideoSlot = 2;
  std::array<Slot, 3> slots_{};
  std::vector<std::function<void()>> events_;
  double now_ = 0;
  double videoEndsAt_ = 0;
  bool videoFinished_ = false;
  Handle<InterstitialListener> interstitial_;
  Handle<RewardedVideoListener> rewarded_;
  Handle<BannerListener> banner_;
};

}  // namespace engine::ads
