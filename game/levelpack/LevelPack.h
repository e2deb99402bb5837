#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace wordslice {

// The game's tables hold values for this many levels.
inline constexpr int kMaxLevels = 114;

// The folder of level n of a pack: "level_" and the index.
std::string levelFolder(int level);

// The number of levels of the pack: folders level_0, level_1, ... without a gap.
int countLevels(const engine::Resources& resources);

// The line that tells of level_N folders past a gap in the numbering, which
// the game never plays ("the level pack has no level_3: level_4,
// level_5 are never played"); empty when there is none.
std::string levelGapLine(const engine::Resources& resources);

// The preview picture of each level ("level_N/preview.png", or the web build's
// "preview.webp"); null where one is missing.
std::vector<engine::SpritePtr> levelPreviews(const engine::Resources& resources, int levels);

}  // namespace wordslice
