#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"

namespace engine::ads {

// Placement codes are the advertising network's own type codes.
enum Placement : int { Interstitial = 3, Banner = 8, RewardedVideo = 128 };

// The strip at the bottom of the canvas that a banner takes, in canvas
// pixels; scenes that show banners lay themselves out above it.
inline constexpr float kBannerStripHeight = 150;

// The listeners hear nothing unless they say otherwise.
class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialLoaded(bool /*isPrecache*/) {}
  virtual void onInterstitialFailedToLoad() {}
  virtual void onInterstitialShowFailed() {}
  virtual void onInterstitialShown() {}
  virtual void onInterstitialClosed() {}
  virtual void onInterstitialClicked() {}
  virtual void onInterstitialExpired() {}
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool /*precache*/) {}
  virtual void onRewardedVideoFailedToLoad() {}
  virtual void onRewardedVideoShowFailed() {}
  virtual void onRewardedVideoShown() {}
  virtual void onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {}
  virtual void onRewardedVideoClosed(bool /*finished*/) {}
  virtual void onRewardedVideoExpired() {}
  virtual void onRewardedVideoClicked() {}
};

class BannerListener {
 public:
  virtual ~BannerListener() = default;
  virtual void onBannerLoaded(int /*height*/, bool /*isPrecache*/) {}
  virtual void onBannerFailedToLoad() {}
  virtual void onBannerShown() {}
  virtual void onBannerShowFailed() {}
  virtual void onBannerClicked() {}
  virtual void onBannerExpired() {}
};

// The advertising network as the game sees it. Every callback comes on the
// engine's main thread, either inside a call to the network or in the frame's
// ad phase (World::frame: after the components' updates, before the delayed
// routines), where update() delivers what has happened since.
//
// A listener is set together with its owner, `Handle<Listener>(listener,
// owner)`, and the network skips it once the owner is gone, so it never calls
// a listener that went away; an empty handle unsets it.
class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void setTesting(bool testing) = 0;
  virtual void muteVideosIfCallsMuted(bool mute) = 0;
  virtual void setInterstitialCallbacks(Handle<InterstitialListener> listener) = 0;
  virtual void setRewardedVideoCallbacks(Handle<RewardedVideoListener> listener) = 0;
  virtual void setBannerCallbacks(Handle<BannerListener> listener) = 0;
  virtual void initialize(const std::string& appKey, int placements, bool consent) = 0;
  virtual bool isLoaded(int placement) = 0;
  virtual bool canShow(int placement) = 0;
  virtual bool show(int placement) = 0;
  virtual void hide(int placement) = 0;
  // The frame's ad phase: delivers what has happened (the clock reads `now`).
  virtual void update(double /*now*/) {}
  // The clock time at which update() next has something to do (an event to
  // deliver, an ad to load, a countdown to step), so that a window can sleep
  // until then; empty when nothing is due. A network that cannot tell says
  // `now`, and is updated every frame.
  virtual std::optional<double> nextUpdate(double now) const { return now; }
  // The back key went down (in the frame's input phase). A full-screen ad
  // that is up takes it, as a phone's does, and closes (a video closed so is
  // closed early); its events come in the ad phase. True if one did.
  virtual bool takeBackKey() { return false; }
};

}  // namespace engine::ads
