/*
 * Walks two names side by side, comparing digit runs by value and other characters as bytes. If
 * neither decides, the shorter remainder goes first, and then plain byte order settles it.
 */
#include "engine/resources/NaturalOrder.h"

#include <cstddef>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Compares the digit runs starting at a[i] and b[j] by value, advancing both.
int compareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
  while (i < a.size() && a[i] == '0') ++i;
  while (j < b.size() && b[j] == '0') ++j;
  const std::size_t startA = i;
  const std::size_t startB = j;
  while (i < a.size() && isDigit(a[i])) ++i;
  while (j < b.size() && isDigit(b[j])) ++j;
  const std::size_t lenA = i - startA;
  const std::size_t lenB = j - startB;
  // With leading zeros skipped, the longer run is the larger number: in "a07" and "a12", "7" is
  // shorter than "12". Equal lengths compare digit by digit. No integer is built, so long runs
  // cannot overflow.
  if (lenA != lenB) return lenA < lenB ? -1 : 1;
  const int c = a.substr(startA, lenA).compare(b.substr(startB, lenB));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

bool naturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      const int c = compareNumbers(a, i, b, j);
      if (c != 0) return c < 0;
      continue;
    }
    if (a[i] != b[j]) {
      // Unsigned, so that bytes above 0x7F sort after ASCII whether or not char is signed.
      return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    }
    ++i;
    ++j;
  }
  if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
  // Reached by names such as "a01" and "a1", where byte order puts "a01" first.
  return a < b;
}

}  // namespace engine
