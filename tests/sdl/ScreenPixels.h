#pragma once

#include <SDL.h>

#include "engine/sdl/SdlSession.h"

namespace sdl_test {

// What an X11 window shows on the screen, read back from the X server, as
// ARGB8888 with the alpha byte cleared; null off X11.
engine::sdl::SurfacePtr screenPixels(SDL_Window* window);

}  // namespace sdl_test
