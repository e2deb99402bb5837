#pragma once

#include <string>

#include "engine/ads/LocalAdNetwork.h"

namespace wordslice::app {

// The house ads of desktop play: their timing, the game's name, picture and
// reward, and the banner's line in the player's language. The pack's
// pictures have the extension given (".png"; the web build's ".webp").
engine::ads::LocalAdConfig houseAdConfig(const std::string& pictureExtension = ".png");

}  // namespace wordslice::app
