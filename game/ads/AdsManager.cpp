/*
 * Shows the banner, the interstitial and the rewarded video through the ad SDK and turns a
 * finished video into coins. start registers this component for the SDK's callbacks before it
 * initializes the placements. Requests to show go through showIfReady, while the rewarded-video
 * callbacks schedule the button, pay the coins and keep videoPlaying_ up to date. The loaded flag
 * and the start count live in GameTables, so they carry over from one manager to the next.
 */
#include "game/ads/AdsManager.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "game/ads/VideoReward.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {
namespace {

using T = GameTables;

void stopFirst(const engine::Handle<engine::Node>& node) {
  if (engine::Animation* anim = firstAnimation(node.get())) anim->stop();
}

}  // namespace

void AdsManager::start() {
  engine::ads::AdSdk& sdk = services().ads();
  sdk.setTesting(false);
  sdk.muteVideosIfCallsMuted(true);
  // Held with this component as their owner: the network lets go when it goes.
  sdk.setBannerCallbacks({*this, *this});
  sdk.setInterstitialCallbacks({*this, *this});
  sdk.setRewardedVideoCallbacks({*this, *this});
  sdk.initialize(adAppKey, bannerPlacement, consent);
  sdk.initialize(adAppKey, interstitialPlacement, consent);
  sdk.initialize(adAppKey, rewardedVideoPlacement, consent);
  // On the first start the count is still 0, and onRewardedVideoLoaded brings out the button. A
  // later manager may find a video that loaded under an earlier one, so it schedules the button
  // itself.
  if (T::rewardedVideoLoaded && T::adManagerStarts >= 1) startRoutine(showVideoButton());
  ++T::adManagerStarts;
}

// The network lets go of a manager that is gone by itself. A video still
// playing pays all the same: a run-long listener takes it over.
void AdsManager::onDestroy() {
  if (started() && videoPlaying_) services().ads().setRewardedVideoCallbacks(rewardAfterTheScene());
}

bool AdsManager::showIfReady(int placement) {
  engine::ads::AdSdk& sdk = services().ads();
  if (!sdk.isLoaded(placement)) return false;
  if (!sdk.canShow(placement)) return false;
  return sdk.show(placement);
}

void AdsManager::showBanner() {
  if (T::adManagerStarts > 0) showIfReady(bannerPlacement);
}

void AdsManager::hideBanner() { services().ads().hide(bannerPlacement); }

void AdsManager::showInterstitial() { showIfReady(interstitialPlacement); }

void AdsManager::showRewardedVideo() {
  if (showIfReady(rewardedVideoPlacement)) videoPlaying_ = true;
}

engine::Routine AdsManager::showVideoButton() {
  co_await engine::seconds(kVideoButtonDelay);
  setActive(videoButton, true);
  stopFirst(videoButton);
  playFirst(videoButton.get(), "ADSstart");
}

void AdsManager::hideVideoButton() {
  stopFirst(videoButton);
  playFirst(videoButton.get(), "ADShide");
}

// The coins are saved before the event goes out, so a listener that reads the file again finds the
// new balance.
void AdsManager::payReward() {
  payVideoReward();
  videoRewardPaid.invoke();
}

void AdsManager::onBannerLoaded(int /*height*/, bool /*isPrecache*/) {
  showIfReady(bannerPlacement);
}

void AdsManager::onRewardedVideoLoaded(bool /*precache*/) {
  T::rewardedVideoLoaded = true;
  startRoutine(showVideoButton());
}

void AdsManager::onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {
  // Payment hangs on the finished event; closing alone only clears videoPlaying_.
  payReward();
  hideVideoButton();
}

void AdsManager::onRewardedVideoShowFailed() { videoPlaying_ = false; }

void AdsManager::onRewardedVideoClosed(bool /*finished*/) { videoPlaying_ = false; }

}  // namespace wordslice
