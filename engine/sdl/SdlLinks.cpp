/*
 * Converts a link, checks the result and hands it to the system; refusals and failures end as log
 * warnings, not as errors for the caller.
 */
#include "engine/sdl/SdlLinks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <SDL.h>

#include "engine/platform/Services.h"
#include "engine/platform/StoreLinks.h"

namespace engine::sdl {

bool SdlLinks::acceptable(const std::string& url) {
  constexpr std::array<std::string_view, 3> kSchemes{"https://", "http://", "market://"};
  const bool known = std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) {
    return url.size() > s.size() && url.compare(0, s.size(), s) == 0;
  });
  // No blanks or control characters: a link is one word.
  const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, UTF-8 bytes above 127 would count as control characters where char is
    // signed.
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
  });
  return known && plain;
}

std::string SdlLinks::target(const std::string& link) {
  return storePageOnTheWeb(link).value_or(link);
}

void SdlLinks::open(const std::string& link) {
  const std::string url = target(link);
  if (!acceptable(url)) {
    services().log().warning("not a link the game opens: " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    services().log().warning("cannot open " + url + ": " + SDL_GetError());
  }
}

}  // namespace engine::sdl
