/*
 * Reads a level's words through the export tool's exportWords and reports only how many there
 * were: the words themselves are dropped once the count is logged.
 */
#include "game/tiles/LevelTextReader.h"

#include "engine/platform/Services.h"
#include "game/levelpack/LevelPack.h"
#include "game/tools/ExportWords.h"

namespace wordslice {

void LevelTextReader::readWords(const std::string& language,
                                const std::vector<std::string>& /*list*/, int levelIndex) {
  const std::vector<std::string> words =
      exportWords(services().resources(), levelFolder(levelIndex), language);
  services().log().info("read " + std::to_string(words.size()) + " entries from " +
                        levelFolder(levelIndex));
}

}  // namespace wordslice
