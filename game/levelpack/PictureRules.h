#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/PictureDecoder.h"

namespace wordslice {

// How far the mean colour of a picture's edge, laid over the grey of the
// photo tile it lies in, must be from that grey (the root mean square of
// the three channel differences, 0 to 1), so that the picture does not fade
// into the tile. The edge is the outer ring of the picture made small, one
// sixteenth of its side wide: what meets the tile. The pack builder
// measures with the same rule.
inline constexpr float kMinTileDistance = 0.12f;

// The distance of a picture's edge, made small, from the tile's grey.
float tileDistance(const engine::PictureThumbnail& picture);

// The rules a word's picture keeps beside decoding: it stands out from the
// tile, and it is in the pack once, in no other level and no other place of
// its own. Pictures come in the order of the pack; each breaks a rule at
// most once, the first it breaks.
class PictureRules {
 public:
  // What `picture`, at `where` ("level_1 image/03.png"), breaks, or empty.
  std::string judge(const std::string& where, const engine::PictureThumbnail& picture);

 private:
  std::map<std::vector<std::uint32_t>, std::string> firstPlace_;
};

}  // namespace wordslice
