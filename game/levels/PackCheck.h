#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace wordslice {

// Checks a level pack as the game will read it: every level has, in each of
// the seven languages, exactly the level's word count of words, none empty
// and none twice; one picture per word, each a whole PNG or JPEG within the
// size limits; a preview; valid UTF-8 text within the size limits; no gap in
// the numbering of the levels. Each problem is one line naming the level
// (and the language or the file).
std::vector<std::string> checkPack(const engine::Resources& pack, int& levels);

}  // namespace wordslice
