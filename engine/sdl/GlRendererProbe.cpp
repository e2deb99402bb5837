#include "engine/sdl/GlRendererProbe.h"

#include <cstdlib>

#include <dlfcn.h>

// Types and constants only: the functions are looked up in the libraries,
// which the game does not link (a game drawn in software never loads them).
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace engine::sdl {
namespace {

template <typename F>
F* symbol(void* library, const char* name) {
  return reinterpret_cast<F*>(dlsym(library, name));
}

// A context on a pbuffer of one pixel, made current only to read its name.
std::optional<std::string> askGlx(void* x11, void* gl) {
  auto* openDisplay = symbol<decltype(XOpenDisplay)>(x11, "XOpenDisplay");
  auto* closeDisplay = symbol<decltype(XCloseDisplay)>(x11, "XCloseDisplay");
  auto* free = symbol<decltype(XFree)>(x11, "XFree");
  auto* chooseConfig = symbol<decltype(glXChooseFBConfig)>(gl, "glXChooseFBConfig");
  auto* createContext = symbol<decltype(glXCreateNewContext)>(gl, "glXCreateNewContext");
  auto* destroyContext = symbol<decltype(glXDestroyContext)>(gl, "glXDestroyContext");
  auto* createPbuffer = symbol<decltype(glXCreatePbuffer)>(gl, "glXCreatePbuffer");
  auto* destroyPbuffer = symbol<decltype(glXDestroyPbuffer)>(gl, "glXDestroyPbuffer");
  auto* makeCurrent = symbol<decltype(glXMakeContextCurrent)>(gl, "glXMakeContextCurrent");
  auto* getString = symbol<decltype(glGetString)>(gl, "glGetString");
  if (openDisplay == nullptr || closeDisplay == nullptr || free == nullptr ||
      chooseConfig == nullptr || createContext == nullptr || destroyContext == nullptr ||
      createPbuffer == nullptr || destroyPbuffer == nullptr || makeCurrent == nullptr ||
      getString == nullptr)
    return std::nullopt;
  Display* display = openDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  std::optional<std::string> name;
  const int configWanted[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              None};
  int count = 0;
  GLXFBConfig* configs = chooseConfig(display, DefaultScreen(display), configWanted, &count);
  if (configs != nullptr && count > 0) {
    GLXContext context = createContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    GLXPbuffer pbuffer = context != nullptr ? createPbuffer(display, configs[0], size) : 0;
    if (pbuffer != 0 && makeCurrent(display, pbuffer, pbuffer, context) == True) {
      const GLubyte* text = getString(GL_RENDERER);
      if (text != nullptr) name = reinterpret_cast<const char*>(text);
      makeCurrent(display, None, None, nullptr);
    }
    if (pbuffer != 0) destroyPbuffer(display, pbuffer);
    if (context != nullptr) destroyContext(display, context);
  }
  if (configs != nullptr) free(configs);
  closeDisplay(display);
  return name;
}

}  // namespace

GlRendererProbe::GlRendererProbe() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return;
  // Left loaded: SDL's OpenGL renderer loads the same libraries, and Mesa's
  // driver is not made to be unloaded.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  void* gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (x11 == nullptr || gl == nullptr) return;
  // Two threads speak X11 from here on (each on its own connection), which
  // Xlib must be told before either does; SDL tells it again.
  auto* initThreads = symbol<decltype(XInitThreads)>(x11, "XInitThreads");
  if (initThreads == nullptr || initThreads() == 0) return;
  thread_ = std::thread([this, x11, gl] { renderer_ = askGlx(x11, gl); });
}

GlRendererProbe::~GlRendererProbe() {
  if (thread_.joinable()) thread_.join();
}

const std::optional<std::string>& GlRendererProbe::renderer() {
  if (thread_.joinable()) thread_.join();
  return renderer_;
}

}  // namespace engine::sdl
