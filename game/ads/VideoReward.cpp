/*
 * Adds the video reward to the save file, and supplies a listener that does the same for a video
 * outlasting its ads manager, then clears the SDK's rewarded-video callbacks.
 */
#include "game/ads/VideoReward.h"

#include "engine/platform/Services.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {
namespace {

class RewardAfterTheScene final : public engine::ads::RewardedVideoListener,
                                  public engine::Tracked {
 public:
  void onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) override {
    payVideoReward();
  }
  void onRewardedVideoClosed(bool /*finished*/) override { letGo(); }
  void onRewardedVideoShowFailed() override { letGo(); }

 private:
  static void letGo() { engine::services().ads().setRewardedVideoCallbacks({}); }
};

}  // namespace

void payVideoReward() {
  ProgressRecord record;
  record.load();
  record.earnCoins(kVideoReward);
  record.save();
}

engine::Handle<engine::ads::RewardedVideoListener> rewardAfterTheScene() {
  // Built at the first call and kept until the program exits, so the returned handle outlasts
  // scene changes.
  static RewardAfterTheScene listener;
  return {listener, listener};
}

}  // namespace wordslice
