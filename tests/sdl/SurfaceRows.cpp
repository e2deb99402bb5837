/*
 * Compares two surfaces row by row, stopping at the first difference.
 */
#include "tests/sdl/SurfaceRows.h"

#include <cstddef>
#include <cstring>

namespace sdl_test {

int firstDifferentRow(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra =
        static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const auto* rb =
        static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    // Only the pixels count, not the padding that pitch may add: a width of 10 compares 40 bytes.
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return y;
  }
  return -1;
}

}  // namespace sdl_test
