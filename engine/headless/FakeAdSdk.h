#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdSdk.h"

namespace engine::ads {

// An advertising SDK for tests: it records every call, reports what the test
// sets as loaded and showable, and raises events when the test says so: at
// once through the listeners, or in the next frame's ad phase.
class FakeAdSdk final : public AdSdk {
 public:
  void setTesting(bool testing) override;
  void muteVideosIfCallsMuted(bool mute) override;
  void setInterstitialCallbacks(Handle<InterstitialListener> listener) override;
  void setRewardedVideoCallbacks(Handle<RewardedVideoListener> listener) override;
  void setBannerCallbacks(Handle<BannerListener> listener) override;
  void initialize(const std::string& appKey, int placements, bool consent) override;
  bool isLoaded(int placement) override;
  bool canShow(int placement) override;
  bool show(int placement) override;
  void hide(int placement) override;
  void update(double now) override;
  std::optional<double> nextUpdate(double now) const override {
    return raised_.empty() ? std::nullopt : std::optional<double>(now);
  }

  // --- control ---
  void setLoaded(int placement, bool loaded) { loaded_[placement] = loaded; }
  void setCanShow(int placement, bool canShow) { canShow_[placement] = canShow; }
  // The listeners set, or null (none set, or its owner is gone).
  InterstitialListener* interstitialListener() const { return interstitial_.get(); }
  RewardedVideoListener* rewardedVideoListener() const { return rewarded_.get(); }
  BannerListener* bannerListener() const { return banner_.get(); }
  // An event to raise in the ad phase of the next frame, as a network does.
  void raiseInNextFrame(std::function<void()> event) { raised_.push_back(std::move(event)); }

  // --- what happened, one line per call: "show 8", "initialize 3", ... ---
  const std::vector<std::string>& calls() const { return calls_; }
  int count(const std::string& call) const;
  const std::string& lastAppKey() const { return appKey_; }

 private:
  std::vector<std::string> calls_;
  std::map<int, bool> loaded_;
  std::map<int, bool> canShow_;
  Handle<InterstitialListener> interstitial_;
  Handle<RewardedVideoListener> rewarded_;
  Handle<BannerListener> banner_;
  std::vector<std::function<void()>> raised_;
  std::string appKey_;
};

}  // namespace engine::ads
