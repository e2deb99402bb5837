#include "game/ads/AdsManager.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "game/ads/VideoReward.h"
#include "game/board/MAINCreatorTiles.h"
#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/persistence/SaveValue.h"

namespace wordslice {
namespace {

using T = TranslateVariableText;

void stopFirst(const engine::Handle<engine::Node>& node) {
  if (engine::Animation* anim = firstAnimation(node.get())) anim->stop();
}

}  // namespace

void AdsManager::start() {
  engine::ads::AdSdk& sdk = services().ads();
  sdk.setTesting(false);
  sdk.muteVideosIfCallsMuted(true);
  sdk.setBannerCallbacks(this);
  sdk.setInterstitialCallbacks(this);
  sdk.setRewardedVideoCallbacks(this);
  sdk.initialize(adAppKey, ad_banner, consentValue);
  sdk.initialize(adAppKey, ad_interstial, consentValue);
  sdk.initialize(adAppKey, ad_rewarded, consentValue);
  if (T::adInitializer && T::adInitializerCounter >= 1) startRoutine(ShowVideoButton());
  ++T::adInitializerCounter;
}

// The network must not call a manager that is gone. A video still playing
// pays all the same: a run-long listener takes it over.
void AdsManager::onDestroy() {
  if (!started()) return;
  engine::ads::AdSdk& sdk = services().ads();
  sdk.setBannerCallbacks(nullptr);
  sdk.setInterstitialCallbacks(nullptr);
  sdk.setRewardedVideoCallbacks(videoUp ? &rewardAfterTheScene() : nullptr);
}

bool AdsManager::GuardedShow(int placement) {
  engine::ads::AdSdk& sdk = services().ads();
  if (!sdk.isLoaded(placement)) return false;
  if (!sdk.canShow(placement)) return false;
  return sdk.show(placement);
}

void AdsManager::ShowBannerAd() {
  if (T::adInitializerCounter > 0) GuardedShow(ad_banner);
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
  if (MAINCreatorTiles* board = mainLogic.get()) {
    SaveValue shown;
    setCaption(board->CoinsCount, shown.LoadSaveCoins());
  }
}

void AdsManager::onBannerLoaded(int /*height*/, bool /*isPrecache*/) { GuardedShow(ad_banner); }

void AdsManager::onRewardedVideoLoaded(bool /*precache*/) {
  T::adInitializer = true;
  startRoutine(ShowVideoButton());
}

void AdsManager::onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {
  GetCoins();
  HideVideoButton();
}

// The other events need nothing from the game.
void AdsManager::onInterstitialLoaded(bool) {}
void AdsManager::onInterstitialFailedToLoad() {}
void AdsManager::onInterstitialShowFailed() {}
void AdsManager::onInterstitialShown() {}
void AdsManager::onInterstitialClosed() {}
void AdsManager::onInterstitialClicked() {}
void AdsManager::onInterstitialExpired() {}
void AdsManager::onRewardedVideoFailedToLoad() {}
void AdsManager::onRewardedVideoShowFailed() { videoUp = false; }
void AdsManager::onRewardedVideoShown() {}
void AdsManager::onRewardedVideoClosed(bool) { videoUp = false; }
void AdsManager::onRewardedVideoExpired() {}
void AdsManager::onRewardedVideoClicked() {}
void AdsManager::onBannerFailedToLoad() {}
void AdsManager::onBannerShown() {}
void AdsManager::onBannerShowFailed() {}
void AdsManager::onBannerClicked() {}
void AdsManager::onBannerExpired() {}

}  // namespace wordslice
