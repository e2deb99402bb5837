#include "app/HouseAds.h"

#include "game/ads/HouseAdTexts.h"

namespace wordslice::app {

engine::ads::LocalAdConfig houseAdConfig() {
  return {.loadSeconds = 3,
          .videoSeconds = 6,
          .title = "Wordslice",
          .picture = "level_0/image/01.png",
          .bannerText = houseAdBannerText};
}

}  // namespace wordslice::app
