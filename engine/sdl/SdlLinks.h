#pragma once

#include <string>

#include "engine/platform/Audio.h"

namespace engine::sdl {

// Opens web and store links with the system's browser or store, through
// SDL_OpenURL (never a shell). A store page (market://details?id=...) opens at
// its web address, which a desktop's browser can show. Anything but http,
// https and market links is refused and logged.
class SdlLinks final : public LinkOpener {
 public:
  void open(const std::string& link) override;
  static bool acceptable(const std::string& url);
  // The address that open() hands the system for `link`.
  static std::string target(const std::string& link);
};

}  // namespace engine::sdl
