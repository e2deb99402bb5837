#pragma once

#include <array>
#include <string>

#include "game/scenes/LanguageChoice.h"

namespace wordslice {

// The line of the house-ad banner that desktop play shows, in language index
// order.
inline const std::array<std::string, 7> houseAdBanner{
    "Wordslice — play in 7 languages", "Wordslice — jouez en 7 langues",
    "Wordslice — играйте на 7 языках", "Wordslice — juega en 7 idiomas",
    "Wordslice — jogue em 7 idiomas",  "Wordslice — spiel in 7 Sprachen",
    "Wordslice — gioca in 7 lingue"};

// The banner's line in the current language.
inline std::string houseAdBannerText() {
  const std::size_t lang = LanguageChoice::language();
  return lang < houseAdBanner.size() ? houseAdBanner[lang] : houseAdBanner[0];
}

}  // namespace wordslice
