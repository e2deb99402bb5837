/*
 * Reads the driver's own name from a live SDL renderer, then searches that name for a rasterizer
 * running on the processor.
 */
#include "engine/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::sdl {

std::string glRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // rfind from position 0 matches only at the start, so "opengl" and "opengles2" both pass while
  // "software" gives an empty name.
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name).rfind("opengl", 0) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // SDL's OpenGL renderers leave their context current.
  auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // Either the lookup or the query may give null, which a std::string cannot be built from.
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool rasterizesOnProcessor(std::string_view glRenderer) {
  constexpr std::array<std::string_view, 3> kOnProcessor{"llvmpipe", "softpipe", "swrast"};
  std::string lower(glRenderer);
  // Taking unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kOnProcessor.begin(), kOnProcessor.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace engine::sdl
