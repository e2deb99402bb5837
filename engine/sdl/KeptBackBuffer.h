#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// The back buffer of a window that SDL's OpenGL renderer draws in, used as
// the frame that is kept: it is never swapped, so it holds every pixel
// painted into it, and only the areas painted are copied onto the window
// (GLX_MESA_copy_sub_buffer). On Mesa's rasterizers on the processor a swap
// sends the whole window, and a frame kept in a render target costs a copy
// of the whole output as well, however little changed.
class KeptBackBuffer {
 public:
  // Null where the window cannot: a renderer other than SDL's OpenGL one, a
  // window system other than X11 with GLX, a driver without the extension.
  static std::unique_ptr<KeptBackBuffer> of(SDL_Window* window, SDL_Renderer* renderer);

  // Copies the areas (in the output's pixels, from its top left) onto the
  // window, once what the renderer was given is drawn.
  void present(const std::vector<SDL_Rect>& areas);
  // Copies all of it.
  void presentWhole();

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);
  KeptBackBuffer(SDL_Renderer* renderer, void* display, unsigned long drawable, CopySubBuffer copy);

  SDL_Renderer* renderer_;
  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace engine::sdl
