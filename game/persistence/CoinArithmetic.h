#pragma once

#include <cstdint>
#include <limits>

namespace wordslice {

// Coin sums that stop at the limits of int instead of overflowing.
inline int saturate(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

inline int addCoins(int balance, int val) {
  return saturate(static_cast<std::int64_t>(balance) + val);
}

inline int subtractCoins(int balance, int val) {
  return saturate(static_cast<std::int64_t>(balance) - val);
}

}  // namespace wordslice
