#include "engine/sdl/SdlSession.h"

#include <cstdio>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {
namespace {

// SDL_Init with standard error set aside while video starts: without a
// display, the libraries SDL tries one after the other complain there (of a
// missing XDG_RUNTIME_DIR, of no X server) before the program can say so in
// its own words. SDL's own reason stays in SDL_GetError().
int initQuietly(Uint32 subsystems) {
  if ((subsystems & SDL_INIT_VIDEO) == 0) return SDL_Init(subsystems);
  std::fflush(stderr);
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool aside = saved >= 0 && quiet >= 0 && dup2(quiet, STDERR_FILENO) >= 0;
  if (quiet >= 0) close(quiet);
  const int result = SDL_Init(subsystems);
  if (aside) {
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
  }
  if (saved >= 0) close(saved);
  return result;
}

}  // namespace

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

SdlSession::SdlSession(Uint32 subsystems) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch is handled as touch; the mouse events SDL would make from it are not wanted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (initQuietly(subsystems) != 0) throw SdlError("SDL could not start");
  if (TTF_Init() != 0) {
    SDL_Quit();
    throw SdlError("SDL_ttf could not start");
  }
  const int formats = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(formats) & formats) != formats) {
    TTF_Quit();
    SDL_Quit();
    throw SdlError("SDL_image could not start");
  }
}

SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name(driver);
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

std::string preferencePath(const std::string& app) {
  // No organisation: on desktop the folder is named after the game alone.
  char* path = SDL_GetPrefPath("", app.c_str());
  if (path == nullptr) return {};
  std::string result(path);
  SDL_free(path);
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}

std::string executableFolder() {
  char* path = SDL_GetBasePath();
  if (path == nullptr) return {};
  std::string result(path);
  SDL_free(path);
  return result;
}

}  // namespace engine::sdl
