#include "app/HouseAds.h"

#include "app/GameName.h"
#include "game/ads/HouseAdTexts.h"
#include "game/ads/VideoReward.h"
#include "game/levels/LevelPack.h"

namespace wordslice::app {

engine::ads::LocalAdConfig houseAdConfig() {
  return {.loadSeconds = 3,
          .videoSeconds = 6,
          .title = kGameTitle,
          .picture = levelFolder(0) + "/image/01.png",
          .rewardAmount = kVideoReward,
          .rewardName = "coins",
          .bannerText = houseAdBannerText};
}

}  // namespace wordslice::app
