#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdSdk.h"

namespace engine::ads {

// An advertising SDK for tests: it records every call, reports what the test
// sets as loaded and showable, and raises events when the test says so.
class FakeAdSdk final : public AdSdk {
 public:
  void setTesting(bool testing) override;
  void muteVideosIfCallsMuted(bool mute) override;
  void setInterstitialCallbacks(InterstitialListener* listener) override;
  void setRewardedVideoCallbacks(RewardedVideoListener* listener) override;
  void setBannerCallbacks(BannerListener* listener) override;
  void initialize(const std::string& appKey, int placements, bool consent) override;
  bool isLoaded(int placement) override;
  bool canShow(int placement) override;
  bool show(int placement) override;
  void hide(int placement) override;

  // --- control ---
  void setLoaded(int placement, bool loaded) { loaded_[placement] = loaded; }
  void setCanShow(int placement, bool canShow) { canShow_[placement] = canShow; }
  InterstitialListener* interstitialListener() const { return interstitial_; }
  RewardedVideoListener* rewardedVideoListener() const { return rewarded_; }
  BannerListener* bannerListener() const { return banner_; }

  // --- what happened, one line per call: "show 8", "initialize 3", ... ---
  const std::vector<std::string>& calls() const { return calls_; }
  int count(const std::string& call) const;
  const std::string& lastAppKey() const { return appKey_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
  std::map<int, bool> loaded_;
  std::map<int, bool> canShow_;
  InterstitialListener* interstitial_ = nullptr;
  RewardedVideoListener* rewarded_ = nullptr;
  BannerListener* banner_ = nullptr;
  std::string appKey_;
};

}  // namespace engine::ads
