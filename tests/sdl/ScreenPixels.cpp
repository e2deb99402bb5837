/*
 * Copies a window's content from the X server into a new surface, pixel by pixel.
 */
#include "tests/sdl/ScreenPixels.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace sdl_test {

engine::sdl::SurfacePtr screenPixels(SDL_Window* window) {
  SDL_SysWMinfo wm;
  // SDL requires the version to be filled in before the query.
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // Waits until the server has carried out the drawing requests already sent, so that the image
  // includes them.
  XSync(wm.info.x11.display, False);
  XImage* image = XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (image == nullptr) return nullptr;
  engine::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // If the surface could not be made, the copy is skipped but the image is still freed.
  for (int y = 0; surface && y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(XGetPixel(image, x, y)) & 0xFFFFFFu;
  }
  XDestroyImage(image);
  return surface;
}

}  // namespace sdl_test
