#pragma once

#include <cstdint>
#include <limits>

namespace wordslice {

// Coin sums that stop at the limits of int instead of overflowing.
inline int saturate(std::int64_t sum) {
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(sum < kLowest ? kLowest : (sum > kHighest ? kHighest : sum));
}

inline int addCoins(int balance, int amount) {
  return saturate(static_cast<std::int64_t>(balance) + amount);
}

inline int subtractCoins(int balance, int amount) {
  return saturate(static_cast<std::int64_t>(balance) - amount);
}

}  // namespace wordslice
