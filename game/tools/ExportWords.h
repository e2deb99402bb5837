#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace wordslice {

// The export tool's reading of a level's word lists: every line (cut at line
// feeds) that holds the key anywhere gives a comma and its word; leading
// commas go, and the rest is cut at commas, empty entries kept. Unlike the
// game's reader there is no position test and full stops stay. As in the
// game, a word list that was refused (see PackLimits.h) leaves the folder
// without words; each refusal is added to `refused`, when given, as a line.
std::vector<std::string> exportWords(const engine::Resources& resources, const std::string& folder,
                                     const std::string& key,
                                     std::vector<std::string>* refused = nullptr);

}  // namespace wordslice
