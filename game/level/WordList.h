#pragma once

#include <string>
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

}  // namespace wordslice
