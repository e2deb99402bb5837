#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine::sdl {

// An SDL call that failed, with SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what);
};

// SDL, SDL2_ttf and SDL2_image for the length of a run. `subsystems` are
// SDL_Init flags (SDL_INIT_VIDEO for a window; 0 to draw off screen only).
// Throws SdlError if SDL cannot start them; for video that means there is no
// display to use.
class SdlSession {
 public:
  explicit SdlSession(Uint32 subsystems);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// Whether SDL found a display to show a window on, once video has started.
// SDL falls back to its offscreen driver when it finds none; that driver (and
// the dummy one) count only when SDL_VIDEODRIVER asks for them by name, as
// tests do.
bool hasDisplay();

// The per-user folder where the game keeps its save, from SDL_GetPrefPath
// (on Linux $XDG_DATA_HOME/<app> or ~/.local/share/<app>; on a phone the
// app's private storage), without a trailing '/'. Empty if SDL has none.
std::string preferencePath(const std::string& app);

// The folder of the running executable, from SDL_GetBasePath, with a
// trailing '/'; empty if SDL cannot tell.
std::string executableFolder();

// Owners for SDL objects.
struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace engine::sdl
