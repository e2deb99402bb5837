#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one random source of a run: uniform integers over [a, b). Seedable for
// reproducible runs; tests can script the next results.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

  void seed(std::uint64_t value) { generator_.seed(value); }

  // A uniform integer with a <= result < b; a when the range is empty.
  // A scripted value is returned instead while any are queued; it must lie in
  // the range asked for.
  int range(int a, int b);

  void script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }
  std::size_t scriptedLeft() const { return scripted_.size(); }

 private:
  std::mt19937_64 generator_;
  std::deque<int> scripted_;
};

}  // namespace engine
