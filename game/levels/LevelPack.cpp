/*
 * Finds a pack's levels by their folder names, counted from level_0, and loads a preview for each.
 */
#include "game/levels/LevelPack.h"

#include <algorithm>

namespace wordslice {

std::string levelFolder(int level) { return "level_" + std::to_string(level); }

// Counting stops at the first gap: with level_0, level_1 and level_3 the answer is 2, and level_3
// is not seen.
int countLevels(const engine::Resources& resources) {
  const std::vector<std::string> folders = resources.foldersIn("");
  int n = 0;
  while (std::find(folders.begin(), folders.end(), levelFolder(n)) != folders.end()) ++n;
  return n;
}

std::vector<engine::SpritePtr> levelPreviews(const engine::Resources& resources, int levels) {
  std::vector<engine::SpritePtr> previews;
  for (int n = 0; n < levels; ++n) {
    const std::vector<std::string> files = resources.filesIn(levelFolder(n));
    const bool has = std::find(files.begin(), files.end(), "preview.png") != files.end();
    // A level without a preview gets a null entry, so that the index in the list stays the level
    // number.
    previews.push_back(has ? resources.sprite(levelFolder(n) + "/preview.png") : nullptr);
  }
  return previews;
}

}  // namespace wordslice
