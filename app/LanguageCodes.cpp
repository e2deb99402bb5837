#include "app/LanguageCodes.h"

#include <array>

#include "game/scenes/LanguageChoice.h"

namespace wordslice::app {
namespace {

// In the game's order of languages.
constexpr std::array<const char*, 7> kLanguageCodes{"en", "fr", "ru", "es", "pt", "de", "it"};

}  // namespace

std::string currentLanguageCode() {
  const std::size_t language = LanguageChoice::language();
  return language < kLanguageCodes.size() ? kLanguageCodes[language] : kLanguageCodes[0];
}

}  // namespace wordslice::app
