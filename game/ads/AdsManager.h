#pragma once

#include "engine/scene/Component.h"

namespace wordslice {

// The game's one point of contact with the advertising network.
class AdsManager : public engine::Component {
 public:
  static constexpr int ad_banner = 8;
  static constexpr int ad_interstial = 3;
  static constexpr int ad_rewarded = 128;

  // The banner, once the manager has started in this run and it is ready.
  void ShowBannerAd();
  void HideBannerAd();
  // An interstitial, if one is ready and may be shown.
  void ShowInterstialAd();

 private:
  // Shows a placement only if it is loaded and may be shown now.
  void GuardedShow(int placement);
};

}  // namespace wordslice
