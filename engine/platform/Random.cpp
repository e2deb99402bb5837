/*
 * Returns integers from a half-open range, using up scripted values first and drawing from the
 * seeded generator once none are left.
 */
#include "engine/platform/Random.h"

#include <stdexcept>
#include <string>

namespace engine {

int Random::range(int a, int b) {
  if (!scripted_.empty()) {
    const int value = scripted_.front();
    scripted_.pop_front();
    // For an empty range the only scripted value accepted is a, the same result an unscripted call
    // gives.
    if (value < a || (value >= b && b > a) || (b <= a && value != a)) {
      throw std::logic_error("scripted random value " + std::to_string(value) + " outside [" +
                             std::to_string(a) + ", " + std::to_string(b) + ")");
    }
    return value;
  }
  if (b <= a) return a;
  // Rejection sampling keeps the draw exactly uniform and the same on every
  // standard library, unlike std::uniform_int_distribution.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // The largest multiple of span that fits. Draws from here up are thrown away, as they would
  // favour the low remainders: with a span of 10, the six highest values are rejected.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = 0;
  do {
    draw = generator_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
