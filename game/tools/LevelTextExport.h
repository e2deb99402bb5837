#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wordslice {

// The level text export tool: writes, for each of `levelCount` levels from `level`,
// one word-list file per language: the words in upper case, separated by
// commas. The first run over a level creates its empty files; the next run
// fills them.
class LevelTextExport : public engine::Component {
 public:
  static constexpr const char* kToolSceneName = "TextCreatesc";

  int level = 0;
  int levelCount = 0;
  std::string pathPrefix;  // path prefix of the output files, up to the level number
  std::vector<std::string> words;

  // Exports one language of level `level` into the file `fileName`.
  void exportLanguage(const std::string& key, const std::string& fileName);
  // Loads the scene again, to run once more.
  void reload();

 protected:
  void start() override;
};

}  // namespace wordslice
