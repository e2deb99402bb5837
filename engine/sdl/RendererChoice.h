#pragma once

#include <string>
#include <string_view>

#include <SDL.h>

namespace engine::sdl {

// What stands behind one of SDL's OpenGL renderers, as its driver names it
// ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty for another renderer.
std::string glRendererOf(SDL_Renderer* renderer);

// Whether an OpenGL renderer of that name is one of Mesa's rasterizers on
// the processor (llvmpipe, softpipe, swrast). OpenGL on one of them draws on
// the processor too, several times slower than SDL's own software renderer:
// every pixel goes through the driver's pipeline, and the whole window is
// copied out on each present.
bool rasterizesOnProcessor(std::string_view glRenderer);

}  // namespace engine::sdl
