#pragma once

#include <string>

#include "engine/platform/Audio.h"

namespace engine::sdl {

// Opens web and store links with the system's browser or store, through
// SDL_OpenURL (never a shell). Anything but http, https and market links is
// refused and logged.
class SdlLinks final : public LinkOpener {
 public:
  void open(const std::string& url) override;
  static bool acceptable(const std::string& url);
};

}  // namespace engine::sdl
