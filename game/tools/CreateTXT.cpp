/*
 * Turns the word lists of a run of levels into comma-separated text files, one per export key.
 * start() walks the levels and keys, and ReadText either creates a missing file or fills one that
 * exists, so a file needs two passes. The level in hand is the shared num, which picks both the
 * output path and the source folder.
 */
#include "game/tools/CreateTXT.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/LevelPack.h"
#include "game/tools/ExportWords.h"

namespace wordslice {
namespace {

namespace fs = std::filesystem;
using T = GameTables;

}  // namespace

void CreateTXT::start() {
  if (max <= 0) return;
  for (int run = 0; run < max; ++run) {
    for (std::size_t k = 0; k < T::exportKeys.size(); ++k)
      ReadText(T::exportKeys[k], T::exportFileNames[k] + ".txt");
    // With num 5 and max 3, levels 5, 6 and 7 are exported and num ends at 8.
    ++num;
  }
}

void CreateTXT::ReadText(const std::string& indexLanguage, const std::string& folderName) {
  // The files of a level go to its "text" folder under the prefix, with the
  // system's own separator.
  const fs::path path = fs::path(pt + std::to_string(num)) / "text" / folderName;
  engine::Log& log = services().log();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (!fs::is_directory(path.parent_path(), ec)) {
      log.warning("export: no folder " + path.parent_path().string() + ", skipped");
      return;
    }
    std::ofstream created(path, std::ios::binary);
    if (!created) {
      log.warning("export: cannot create " + path.string() + ", skipped");
      return;
    }
    log.info("ok");
    return;
  }
  std::vector<std::string> refused;
  CleareContent =
      exportWords(services().resources(), levelFolder(num) + "/text", indexLanguage, &refused);
  for (const std::string& why : refused) log.warning("export: " + why + ", skipped");
  // Tested before the empty check: a refused list also yields no words, and would otherwise be
  // reported as lacking the key.
  if (!refused.empty()) return;
  if (CleareContent.empty()) {
    log.warning("export: level " + std::to_string(num) + " has no line with " + indexLanguage +
                ", skipped");
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  for (std::size_t i = 0; i < CleareContent.size(); ++i) {
    if (CleareContent[i].empty() || !fs::exists(path, ec)) continue;
    // Empty entries are skipped along with their comma: "CAT", "", "DOG" is written as CAT,DOG.
    out << engine::text::trim(CleareContent[i]) << (i + 1 < CleareContent.size() ? "," : "");
  }
  log.info("DONE");
}

void CreateTXT::REload() { world().loadScene(std::string_view(kSceneName)); }

}  // namespace wordslice
