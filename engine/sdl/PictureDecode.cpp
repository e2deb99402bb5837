#include "engine/sdl/PictureDecode.h"

#include <climits>

#include <SDL_image.h>

namespace engine::sdl {

SurfacePtr decodePicture(std::string_view bytes, std::string& error) {
  if (bytes.size() > INT_MAX) {
    error = "too large to decode";
    return nullptr;
  }
  SurfacePtr surface(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!surface) error = SDL_GetError();
  return surface;
}

std::string SdlPictureDecoder::decodeProblem(std::string_view bytes) const {
  std::string error;
  // The pixels go at once: only whether they decode matters here.
  if (decodePicture(bytes, error)) return {};
  // SDL keeps its error message in storage of the thread, which it frees
  // only for threads it started itself; the checker's are not.
  SDL_TLSCleanup();
  return error.empty() ? "SDL_image cannot decode it" : error;
}

}  // namespace engine::sdl
