#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace wordslice {

// How many decoys a level gets: an entry is drawn again before every decoy
// and once more for the test that ends the draw, so a level gets 5 to 10.
inline constexpr std::array<int, 6> kDecoyCounts{5, 6, 7, 8, 9, 10};

// Draws a level's decoys from the pool of its slices, with repetition. An
// empty pool gives no decoy.
std::vector<std::string> drawDecoys(const std::vector<std::string>& pool, engine::Random& random);

}  // namespace wordslice
