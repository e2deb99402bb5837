/*
 * Judges pictures one at a time, first for being a repeat, then for an edge too close to the
 * tile's grey. The pixels seen so far stay in a map, so one object has to judge a whole pack, in
 * pack order, to find repeats and name the earlier place.
 */
#include "game/levelpack/PictureRules.h"

#include <cmath>
#include <cstdio>

#include "game/lang/GameTables.h"

namespace wordslice {

float tileDistance(const engine::PictureThumbnail& picture) {
  const engine::Color tile = GameTables::kGrayBorder;
  constexpr int kSide = engine::PictureThumbnail::kSide;
  if (picture.argb.size() != static_cast<std::size_t>(kSide) * kSide) return 0;
  double sum[3] = {0, 0, 0};
  double n = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide;
    const int y = i / kSide;
    if (x != 0 && y != 0 && x != kSide - 1 && y != kSide - 1) continue;
    const std::uint32_t p = picture.argb[static_cast<std::size_t>(i)];
    n += 1;
    const double alpha = static_cast<double>(p >> 24) / 255.0;
    const double rgb[3] = {static_cast<double>(p >> 16 & 0xFF) / 255.0,
                           static_cast<double>(p >> 8 & 0xFF) / 255.0,
                           static_cast<double>(p & 0xFF) / 255.0};
    const double under[3] = {tile.r, tile.g, tile.b};
    // Laid over the grey by its alpha, a fully clear pixel counts as the tile itself and pulls the
    // distance towards 0.
    for (int c = 0; c < 3; ++c) sum[c] += rgb[c] * alpha + under[c] * (1 - alpha);
  }
  // A mean that is off by 0.2 in one channel alone gives sqrt(0.04 / 3), about 0.115, which is
  // still under the limit of 0.12.
  const double d[3] = {sum[0] / n - tile.r, sum[1] / n - tile.g, sum[2] / n - tile.b};
  return static_cast<float>(std::sqrt((d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / 3));
}

std::string PictureRules::judge(const std::string& where, const engine::PictureThumbnail& picture) {
  // Leaving before the map is touched keeps two empty thumbnails from counting as the same
  // picture.
  if (picture.argb.empty()) return {};
  const auto [first, isNew] = firstPlace_.emplace(picture.argb, where);
  if (!isNew) return "the same picture as " + first->second;
  if (const float distance = tileDistance(picture); distance < kMinTileDistance) {
    char text[120];
    std::snprintf(text, sizeof text,
                  "its edge is %.3f from the tile's grey, less than %.2f: it fades into the "
                  "tile",
                  static_cast<double>(distance), static_cast<double>(kMinTileDistance));
    return text;
  }
  return {};
}

}  // namespace wordslice
