#include "game/ads/AdsManager.h"

#include "engine/platform/Services.h"
#include "game/lang/TranslateVariableText.h"

namespace wordslice {

void AdsManager::GuardedShow(int placement) {
  engine::ads::AdSdk& sdk = services().ads();
  if (!sdk.isLoaded(placement)) return;
  if (!sdk.canShow(placement)) return;
  sdk.show(placement);
}

void AdsManager::ShowBannerAd() {
  if (TranslateVariableText::adInitializerCounter > 0) GuardedShow(ad_banner);
}

void AdsManager::HideBannerAd() { services().ads().hide(ad_banner); }

void AdsManager::ShowInterstialAd() { GuardedShow(ad_interstial); }

}  // namespace wordslice
