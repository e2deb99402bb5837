#pragma once

#include "engine/ads/LocalAdNetwork.h"

namespace wordslice::app {

// The house ads of desktop play: their timing, the game's name, picture and
// reward, and the banner's line in the player's language.
engine::ads::LocalAdConfig houseAdConfig();

}  // namespace wordslice::app
