/*
 * Exports level words to text files in two passes: exportLanguage creates an empty file where
 * there is none and returns, and writes the words only when it finds the file in place. start()
 * calls it for every export key of a level before moving on, and level is the cursor both the
 * output path and the resource folder are built from.
 */
#include "game/tools/LevelTextExport.h"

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

void LevelTextExport::start() {
  if (levelCount <= 0) return;
  for (int run = 0; run < levelCount; ++run) {
    for (std::size_t k = 0; k < T::exportKeys.size(); ++k)
      exportLanguage(T::exportKeys[k], T::exportFileNames[k] + ".txt");
    // Moves the member itself, so from level 2 with levelCount 4 the run covers 2 to 5 and leaves
    // level at 6.
    ++level;
  }
}

void LevelTextExport::exportLanguage(const std::string& key, const std::string& fileName) {
  // The files of a level go to its "text" folder under the prefix, with the
  // system's own separator.
  const fs::path path = fs::path(pathPrefix + std::to_string(level)) / "text" / fileName;
  engine::Log& log = services().log();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    // The level's "text" folder must exist beforehand; it is not created here.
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
  words = exportWords(services().resources(), levelFolder(level) + "/text", key, &refused);
  for (const std::string& why : refused) log.warning("export: " + why + ", skipped");
  // One refusal is enough to leave the output file as it is, since it is opened for writing only
  // further down.
  if (!refused.empty()) return;
  if (words.empty()) {
    log.warning("export: level " + std::to_string(level) + " has no line with " + key +
                ", skipped");
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty() || !fs::exists(path, ec)) continue;
    out << engine::text::trim(words[i]) << (i + 1 < words.size() ? "," : "");
  }
  log.info("DONE");
}

void LevelTextExport::reload() { world().loadScene(std::string_view(kToolSceneName)); }

}  // namespace wordslice
