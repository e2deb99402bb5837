/*
 * Picks random slices for a level's decoys until a freshly rolled limit is reached.
 */
#include "game/tiles/DecoyDraw.h"

namespace wordslice {

std::vector<std::string> drawDecoys(const std::vector<std::string>& pool, engine::Random& random) {
  std::vector<std::string> decoys;
  if (pool.empty()) return decoys;
  int k = 0;
  // With k at 6, a roll of 5 or 6 stops here and 7 to 10 go on.
  while (k < kDecoyCounts[static_cast<std::size_t>(random.range(0, 6))]) {
    decoys.push_back(
        pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))]);
    ++k;
  }
  return decoys;
}

}  // namespace wordslice
