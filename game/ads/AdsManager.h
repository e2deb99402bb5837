#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/platform/AdSdk.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/ads/VideoReward.h"

namespace wordslice {

// The game's one point of contact with the advertising network: the banner
// while a level is open, an interstitial when the board asks, and a rewarded
// video that pays 25 coins when watched to the end.
class AdsManager : public engine::Component,
                   public engine::ads::InterstitialListener,
                   public engine::ads::RewardedVideoListener,
                   public engine::ads::BannerListener {
 public:
  static constexpr float kVideoButtonDelay = 15;

  // Raised once a watched video's coins are in the save file, for whoever
  // shows the balance.
  engine::Event<> videoRewardPaid;
  engine::Handle<engine::Node> videoButton;  // the rewarded-video button
  std::string adAppKey;                      // a setting; never logged or shown
  const int bannerPlacement = engine::ads::Banner;
  const int interstitialPlacement = engine::ads::Interstitial;
  const int rewardedVideoPlacement = engine::ads::RewardedVideo;
  bool consent = false;

  void showBanner();
  void hideBanner();
  void showInterstitial();
  void showRewardedVideo();
  void hideVideoButton();

  // The events the game acts on; the others it leaves to their defaults.
  void onRewardedVideoLoaded(bool precache) override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoClosed(bool finished) override;
  void onBannerLoaded(int height, bool isPrecache) override;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  // Shows a placement only if it is loaded and may be shown now; true if it
  // was shown.
  bool showIfReady(int placement);
  engine::Routine showVideoButton();
  void payReward();

  bool videoPlaying_ = false;  // a rewarded video asked for here has not closed yet
};

}  // namespace wordslice
