#pragma once

#include <optional>
#include <string>
#include <thread>

namespace engine::sdl {

// What the display's OpenGL is (its GL_RENDERER, "llvmpipe (LLVM 15.0.6, 256
// bits)"), found on a thread of its own through an X11 connection and a GLX
// context of its own, while SDL starts and the game loads. Without it the
// window would make SDL's OpenGL renderer only to read that name, some 45 ms
// on llvmpipe, before it could make the software renderer it then draws with.
class GlRendererProbe {
 public:
  // Starts asking, where there is an X11 display to ask ($DISPLAY) and
  // libGL; call it before SDL starts its video.
  GlRendererProbe();
  ~GlRendererProbe();
  GlRendererProbe(const GlRendererProbe&) = delete;
  GlRendererProbe& operator=(const GlRendererProbe&) = delete;

  // The name, once the thread has it; none if it could not tell (no
  // display, no libGL, no context), and the window then asks its renderer.
  const std::optional<std::string>& renderer();

 private:
  std::thread thread_;
  std::optional<std::string> renderer_;
};

}  // namespace engine::sdl
