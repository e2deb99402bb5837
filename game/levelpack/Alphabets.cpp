/*
 * Tells which letters a word may hold in each language, and finds the first character of a word
 * that breaks this. Both functions take the language as an index into the game's order of
 * languages, and the second looks its letters up through the first.
 */
#include "game/levelpack/Alphabets.h"

#include <array>
#include <string>

namespace wordslice {
namespace {

constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr std::array<std::u32string_view, 7> kOwnLetters{
    U"",                  // English
    U"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ",  // French
    U"",                  // Russian: its own alphabet below
    U"ÁÉÍÑÓÚÜ",           // Spanish
    U"ÁÂÃÀÇÉÊÍÓÔÕÚ",      // Portuguese
    U"ÄÖÜ",               // German: capitals write ß as SS
    U"ÀÈÉÌÒÓÙ",           // Italian
};

constexpr std::u32string_view kRussian = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::size_t kRussianIndex = 2;

}  // namespace

std::u32string_view alphabetOf(std::size_t language) {
  if (language == kRussianIndex) return kRussian;
  // Built once, on the first call, and kept for the whole run, so the views returned below stay
  // valid. German gets 26 + 3 = 29 letters.
  static const std::array<std::u32string, 7> latin = [] {
    std::array<std::u32string, 7> all;
    for (std::size_t i = 0; i < all.size(); ++i)
      all[i] = std::u32string(kLatin) + std::u32string(kOwnLetters[i]);
    return all;
  }();
  // An index past the last language gives an empty alphabet, in which every character counts as
  // foreign.
  return language < latin.size() ? std::u32string_view(latin[language]) : std::u32string_view();
}

char32_t firstForeignCharacter(std::size_t language, std::u32string_view word) {
  const std::u32string_view letters = alphabetOf(language);
  for (const char32_t c : word) {
    if (letters.find(c) == std::u32string_view::npos) return c;
  }
  return 0;
}

}  // namespace wordslice
