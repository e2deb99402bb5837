#include "app/HouseAds.h"

#include "app/GameName.h"
#include "game/ads/HouseAdTexts.h"
#include "game/ads/VideoReward.h"
#include "game/levelpack/LevelPack.h"

namespace wordslice::app {
namespace {

// The house ads show the first picture of the pack's first level, which the
// pack checker asks of every pack; the ad network names no file of its own.
std::string houseAdPicture(const std::string& pictureExtension) {
  return levelFolder(0) + "/image/01" + pictureExtension;
}

}  // namespace

engine::ads::LocalAdConfig houseAdConfig(const std::string& pictureExtension) {
  return {.loadSeconds = 3,
          .videoSeconds = 6,
          .title = kGameTitle,
          .picture = houseAdPicture(pictureExtension),
          .rewardAmount = kVideoReward,
          .rewardName = "coins",
          .bannerText = houseAdBannerText};
}

}  // namespace wordslice::app
