#pragma once

#include <cstddef>
#include <string_view>

namespace wordslice {

// The upper-case letters a word of a language may hold, in the order of the
// game's languages (English, French, Russian, Spanish, Portuguese, German,
// Italian): A-Z and the language's own letters, or the Russian alphabet. The
// level pack builder (tools/content) writes its words with the same letters.
std::u32string_view alphabetOf(std::size_t language);

// The first character of `word` that is not in the language's alphabet, or 0
// when every character is.
char32_t firstForeignCharacter(std::size_t language, std::u32string_view word);

}  // namespace wordslice
