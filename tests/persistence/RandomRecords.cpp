/*
 * Builds a StoredProgress from a seed, leaning towards values that strain an encoder: extreme
 * integers, empty and long lists, spare capacity, repeated strings and bytes that are not UTF-8.
 * One random engine feeds the helpers, so adding, removing or reordering a draw changes the record
 * a seed gives. The standard does not fix the algorithms of the distributions, so another standard
 * library may give a different record for the same seed.
 */
#include "tests/persistence/RandomRecords.h"

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace persistence_samples {
namespace {

using wordslice::ProgressRecord;
using wordslice::StoredProgress;

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : random_(seed) {}

  StoredProgress record() {
    StoredProgress d;
    for (int& levels : d.finishedLevels) levels = integer();
    for (auto* lists : {&d.sliceHintWords, &d.foundWords, &d.wordHintWords, &d.sliceHintDepths}) {
      for (auto& list : *lists) fill(list, length(1000), [this] { return integer(); });
    }
    const std::vector<std::string> strings = stringPool();
    for (auto& list : d.decoySlices) {
      fill(list, length(150), [&] { return strings[below(strings.size())]; });
    }
    d.chosenLanguage = integer();
    d.tileSize = integer();
    d.coins = integer();
    d.sound = below(2) == 1;
    d.rated = below(2) == 1;
    return d;
  }

 private:
  // n must be at least 1, since n - 1 would wrap around for 0.
  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  int integer() {
    static constexpr int kEdges[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 127, 128, 255, 65536, INT_MAX};
    // One draw in three takes an edge value, which a uniform draw would hardly ever hit.
    if (below(3) == 0) return kEdges[below(std::size(kEdges))];
    return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random_);
  }

  // Mostly empty or short, now and then up to `longest`.
  std::size_t length(std::size_t longest) {
    // Out of 40 outcomes 16 give 0, 17 give 1 to 10, 6 give 0 to 59 and one gives 0 to longest -
    // 1.
    const std::size_t kind = below(40);
    if (kind < 16) return 0;
    if (kind < 33) return 1 + below(10);
    if (kind < 39) return below(60);
    return below(longest);
  }

  template <class T, class Make>
  void fill(std::vector<T>& list, std::size_t size, Make make) {
    // About one list in four asks for up to 39 entries more than it will hold, so that size and
    // capacity differ.
    const std::size_t spare = below(4) == 0 ? below(40) : 0;
    list.reserve(size + spare);
    for (std::size_t i = 0; i < size; ++i) list.push_back(make());
  }

  // Both bounds are included. The draw is made as int because the distribution is not defined for
  // char types.
  std::string bytes(std::size_t n, int lowest, int highest) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
      text += static_cast<char>(std::uniform_int_distribution<int>(lowest, highest)(random_));
    }
    return text;
  }

  // The strings one record draws its decoys from, so that many repeat.
  std::vector<std::string> stringPool() {
    std::vector<std::string> pool = {"", "ма", "ça"};
    const std::size_t n = 1 + below(12);
    for (std::size_t i = 0; i < n; ++i) {
      switch (below(6)) {
        case 0:
          pool.push_back(bytes(1 + below(8), 'a', 'z'));
          break;
        case 1: {
          static constexpr const char* kLetters[] = {"ж", "Ё", "я", "é", "ß"};
          std::string word;
          // Each letter takes two bytes in UTF-8, so 1 to 6 letters make 2 to 12 bytes.
          for (std::size_t k = 1 + below(6); k > 0; --k)
            word += kLetters[below(std::size(kLetters))];
          pool.push_back(word);
          break;
        }
        case 2:
          // From 128 bytes on, a length prefix with seven bits per byte needs a second byte.
          pool.push_back(std::string(128 + below(600), static_cast<char>('a' + below(26))));
          break;
        case 3:  // any bytes at all, mostly not UTF-8
          pool.push_back(bytes(1 + below(20), 0, 255));
          break;
        case 4:
          // The bytes 0xff and 0xfe occur in no valid UTF-8 text.
          pool.push_back(std::string("\xff\xfe") + bytes(below(4), 'a', 'z'));
          break;
        default:
          // The first four bytes form one complete UTF-8 character; the zero to two continuation
          // bytes after it belong to none.
          pool.push_back("\xf0\x9f\x8d\x8e" +
                         bytes(below(3), 0x80, 0xbf));  // a whole or cut-off sign
          break;
      }
    }
    return pool;
  }

  std::mt19937 random_;
};

}  // namespace

// Each call has its own generator, so the result does not depend on earlier calls.
StoredProgress randomRecord(std::uint32_t seed) { return Generator(seed).record(); }

}  // namespace persistence_samples
