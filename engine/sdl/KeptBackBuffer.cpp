/*
 * Puts chosen rectangles of the back buffer on an X11 window through a GLX extension, without a
 * swap. of() checks each requirement in turn and returns null at the first that fails, so an
 * existing object always has a usable copy function. It keeps plain pointers that it never frees:
 * the renderer and window must outlive it.
 */
#include "engine/sdl/KeptBackBuffer.h"

#include <cstring>
#include <string_view>

#include <SDL_syswm.h>

namespace engine::sdl {

KeptBackBuffer::KeptBackBuffer(SDL_Renderer* renderer, void* display, unsigned long drawable,
                               CopySubBuffer copy)
    : renderer_(renderer), display_(display), drawable_(drawable), copy_(copy) {}

std::unique_ptr<KeptBackBuffer> KeptBackBuffer::of(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return nullptr;
  SDL_SysWMinfo wm;
  // SDL reads this version to know the struct's layout, so it must be set before the call below.
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = wm.info.x11.display;
  using QueryExtensions = const char* (*)(Display*, int);
  using CurrentDrawable = unsigned long (*)();
  auto* extensions =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto* current = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto* copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (extensions == nullptr || current == nullptr || copy == nullptr) return nullptr;
  // SDL's renderer leaves its context current on the window: through GLX,
  // not EGL, only if GLX names the window as the drawable.
  if (current() != wm.info.x11.window) return nullptr;
  // GLX can return an address even for a function the driver does not support, so the extension's
  // name is looked for too.
  const char* names = extensions(display, DefaultScreen(display));
  if (names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr) return nullptr;
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<KeptBackBuffer>(
      new KeptBackBuffer(renderer, display, wm.info.x11.window, copy));
#else
  (void)window;
  (void)renderer;
  return nullptr;
#endif
}

void KeptBackBuffer::present(const std::vector<SDL_Rect>& areas) {
  // SDL batches its drawing; without this, commands still queued would miss the copy.
  SDL_RenderFlush(renderer_);
  int w = 0;
  int h = 0;
  // The height turns rows over: in an output 600 high, an area at y 10 and 50 high is copied from
  // row 540.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // GL counts rows from the bottom; the copy flushes what was drawn first.
  for (const SDL_Rect& a : areas) copy_(display_, drawable_, a.x, h - a.y - a.h, a.w, a.h);
}

void KeptBackBuffer::presentWhole() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  present({SDL_Rect{0, 0, w, h}});
}

}  // namespace engine::sdl
