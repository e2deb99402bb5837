#pragma once

#include <array>
#include <cstddef>

namespace wordslice {

// A level's entry of a per-level table (word counts, coins per word); a level
// outside the table gets `none`.
template <std::size_t N>
int levelEntry(const std::array<int, N>& table, int level, int none) {
  return level >= 0 && static_cast<std::size_t>(level) < N ? table[static_cast<std::size_t>(level)]
                                                           : none;
}

}  // namespace wordslice
