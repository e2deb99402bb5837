#include "game/levelpack/LevelPack.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace wordslice {

namespace {

constexpr std::string_view kLevelFolderPrefix = "level_";

}  // namespace

std::string levelFolder(int level) {
  return std::string(kLevelFolderPrefix) + std::to_string(level);
}

namespace {

// The level index a folder name stands for ("level_12" is 12); -1 for any
// other name ("level_012" is not a level the game looks for).
int levelOfFolder(const std::string& name) {
  const std::string_view prefix = kLevelFolderPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  int level = -1;
  const auto [end, ec] = std::from_chars(first, last, level);
  if (ec != std::errc{} || end != last || level < 0 || levelFolder(level) != name) return -1;
  return level;
}

int levelsIn(const std::vector<std::string>& folders) {
  int n = 0;
  while (std::find(folders.begin(), folders.end(), levelFolder(n)) != folders.end()) ++n;
  return n;
}

// The level_N folders past a gap in the numbering, which the game never
// plays, in order.
std::vector<int> pastGapIn(const std::vector<std::string>& folders) {
  const int played = levelsIn(folders);
  std::vector<int> past;
  for (const std::string& name : folders) {
    const int level = levelOfFolder(name);
    if (level > played) past.push_back(level);
  }
  std::sort(past.begin(), past.end());
  return past;
}

}  // namespace

int countLevels(const engine::Resources& resources) { return levelsIn(resources.foldersIn("")); }

std::string levelGapLine(const engine::Resources& resources) {
  const std::vector<std::string> folders = resources.foldersIn("");
  const std::vector<int> past = pastGapIn(folders);
  if (past.empty()) return {};
  constexpr std::size_t kNamed = 10;
  std::string names;
  for (std::size_t i = 0; i < past.size() && i < kNamed; ++i)
    names += (i == 0 ? "" : ", ") + levelFolder(past[i]);
  if (past.size() > kNamed) names += " and " + std::to_string(past.size() - kNamed) + " more";
  return "the level pack has no " + levelFolder(levelsIn(folders)) + ": " + names +
         (past.size() == 1 ? " is" : " are") + " never played";
}

std::vector<engine::SpritePtr> levelPreviews(const engine::Resources& resources, int levels) {
  std::vector<engine::SpritePtr> previews;
  for (int n = 0; n < levels; ++n) {
    const std::vector<std::string> files = resources.filesIn(levelFolder(n));
    // A pack's previews are PNGs; the web build's are WebP.
    const auto has = [&files](const char* name) {
      return std::find(files.begin(), files.end(), name) != files.end();
    };
    const char* name = has("preview.png") ? "preview.png" : "preview.webp";
    previews.push_back(has(name) ? resources.sprite(levelFolder(n) + "/" + name) : nullptr);
  }
  return previews;
}

}  // namespace wordslice
