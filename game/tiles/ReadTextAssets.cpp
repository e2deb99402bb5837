/*
 * Reads one language's words from a level folder through exportWords and logs only their number;
 * no refusal list is passed, so a refused word list shows just as 0 entries.
 */
#include "game/tiles/ReadTextAssets.h"

#include "engine/platform/Services.h"
#include "game/levelpack/LevelPack.h"
#include "game/tools/ExportWords.h"

namespace wordslice {

void ReadTextAssets::ReadText(const std::string& indexLanguage,
                              const std::vector<std::string>& /*textList*/, int indexres) {
  const std::vector<std::string> words =
      exportWords(services().resources(), levelFolder(indexres), indexLanguage);
  services().log().info("read " + std::to_string(words.size()) + " entries from " +
                        levelFolder(indexres));
}

}  // namespace wordslice
