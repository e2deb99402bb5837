#include "game/ads/VideoReward.h"

#include "engine/platform/Services.h"
#include "game/persistence/SaveValue.h"

namespace wordslice {
namespace {

class RewardAfterTheScene final : public engine::ads::RewardedVideoListener {
 public:
  void onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) override {
    PayVideoReward();
  }
  void onRewardedVideoClosed(bool /*finished*/) override {
    engine::services().ads().setRewardedVideoCallbacks(nullptr);
  }
  void onRewardedVideoShowFailed() override {
    engine::services().ads().setRewardedVideoCallbacks(nullptr);
  }
  void onRewardedVideoLoaded(bool) override {}
  void onRewardedVideoFailedToLoad() override {}
  void onRewardedVideoShown() override {}
  void onRewardedVideoExpired() override {}
  void onRewardedVideoClicked() override {}
};

}  // namespace

void PayVideoReward() {
  SaveValue record;
  record.LoadSave();
  record.ChangeCoins(kVideoReward);
  record.ValueSave();
}

engine::ads::RewardedVideoListener& rewardAfterTheScene() {
  static RewardAfterTheScene listener;
  return listener;
}

}  // namespace wordslice
