#pragma once

#include <string>

namespace engine::ads {

// Placement codes are the advertising network's own type codes.
enum Placement : int { Interstitial = 3, Banner = 8, RewardedVideo = 128 };

// The strip at the bottom of the canvas that a banner takes, in canvas
// pixels; scenes that show banners lay themselves out above it.
inline constexpr float kBannerStripHeight = 150;

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialLoaded(bool isPrecache) = 0;
  virtual void onInterstitialFailedToLoad() = 0;
  virtual void onInterstitialShowFailed() = 0;
  virtual void onInterstitialShown() = 0;
  virtual void onInterstitialClosed() = 0;
  virtual void onInterstitialClicked() = 0;
  virtual void onInterstitialExpired() = 0;
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool precache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoExpired() = 0;
  virtual void onRewardedVideoClicked() = 0;
};

class BannerListener {
 public:
  virtual ~BannerListener() = default;
  virtual void onBannerLoaded(int height, bool isPrecache) = 0;
  virtual void onBannerFailedToLoad() = 0;
  virtual void onBannerShown() = 0;
  virtual void onBannerShowFailed() = 0;
  virtual void onBannerClicked() = 0;
  virtual void onBannerExpired() = 0;
};

// The advertising network as the game sees it. Implementations deliver every
// callback on the engine's main thread, between frames or inside a call. A
// listener that goes away must be unset first (set the callbacks to null).
class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void setTesting(bool testing) = 0;
  virtual void muteVideosIfCallsMuted(bool mute) = 0;
  virtual void setInterstitialCallbacks(InterstitialListener* listener) = 0;
  virtual void setRewardedVideoCallbacks(RewardedVideoListener* listener) = 0;
  virtual void setBannerCallbacks(BannerListener* listener) = 0;
  virtual void initialize(const std::string& appKey, int placements, bool consent) = 0;
  virtual bool isLoaded(int placement) = 0;
  virtual bool canShow(int placement) = 0;
  virtual bool show(int placement) = 0;
  virtual void hide(int placement) = 0;
  // Called once per frame by the frame loop, to deliver what has happened.
  virtual void update(double /*now*/) {}
  // The back key went down. A full-screen ad that is up takes it, as a phone's
  // does, and closes (a video closed so is closed early). True if one did.
  virtual bool takeBackKey() { return false; }
};

}  // namespace engine::ads
