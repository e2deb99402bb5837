#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordslice {

// The words of one language in the text of a level's word list, in reading
// order, upper case, with surrounding white space and every full stop gone.
// The text is cut at line feeds, or at carriage returns when that gives six
// pieces or fewer. A line counts for the short key ("e:") only when the key is
// in it and its second character is ':', and for the long key ("en:") wherever
// the key stands; a line can give a word for each.
std::vector<std::string> wordsOf(const std::string& text, const std::string& shortKey,
                                 const std::string& longKey);

// Why a word of a word list cannot be played, or "" when it can: a word longer
// than the pack limit, or one with a control character, which no tile shows,
// so no one could spell it.
std::string wordProblem(std::string_view word);
// Why a word is too long to be played, or "".
std::string wordLengthProblem(std::string_view word);

}  // namespace wordslice
