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
  sdk.initialize(adAppKey, ad_banner, consentValue);
  sdk.initialize(adAppKey, ad_interstial, consentValue);
  sdk.initialize(adAppKey, ad_rewarded, consentValue);
  if (T::rewardedVideoLoaded && T::adManagerStarts >= 1) startRoutine(ShowVideoButton());
  ++T::adManagerStarts;
}

// The network lets go of a manager that is gone by itself. A video still
// playing pays all the same: a run-long listener takes it over.
void AdsManager::onDestroy() {
  if (started() && videoUp) services().ads().setRewardedVideoCallbacks(rewardAfterTheScene());
}

bool AdsManager::GuardedShow(int placement) {
  engine::ads::AdSdk& sdk = services().ads();
  if (!sdk.isLoaded(placement)) return false;
  if (!sdk.canShow(placement)) return false;
  return sdk.show(placement);
}

void AdsManager::ShowBannerAd() {
  if (T::adManagerStarts > 0) GuardedShow(ad_banner);
}

void AdsManager::HideBannerAd() { services().ads().hide(ad_banner); }

void AdsManager::ShowInterstialAd() { GuardedShow(ad_interstial); }

void AdsManager::ShowRewardAd() {
  if (GuardedShow(ad_rewarded)) videoUp = true;
}

engine::Routine AdsManager::ShowVideoButton() {
  co_await engine::seconds(kVideoButtonDelay);
  setActive(adsButton, true);
  stopFirst(adsButton);
  playFirst(adsButton.get(), "ADSstart");
}

void AdsManager::HideVideoButton() {
  stopFirst(adsButton);
  playFirst(adsButton.get(), "ADShide");
}

void AdsManager::GetCoins() {
  PayVideoReward();
  videoRewardPaid.invoke();
}

void AdsManager::onBannerLoaded(int /*height*/, bool /*isPrecache*/) { GuardedShow(ad_banner); }

void AdsManager::onRewardedVideoLoaded(bool /*precache*/) {
  T::rewardedVideoLoaded = true;
  startRoutine(ShowVideoButton());
}

void AdsManager::onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {
  GetCoins();
  HideVideoButton();
}

void AdsManager::onRewardedVideoShowFailed() { videoUp = false; }

void AdsManager::onRewardedVideoClosed(bool /*finished*/) { videoUp = false; }

}  // namespace wordslice
