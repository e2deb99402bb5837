#pragma once

#include <SDL.h>

namespace sdl_test {

// The first pixel row at which two 32-bit surfaces differ, or -1; 0 when
// either is missing or their sizes differ.
int firstDifferentRow(SDL_Surface* a, SDL_Surface* b);

}  // namespace sdl_test
