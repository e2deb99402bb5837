#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wordslice {

// The level text export tool: writes, for each of `max` levels from `num`,
// one word-list file per language: the words in upper case, separated by
// commas. The first run over a level creates its empty files; the next run
// fills them.
class CreateTXT : public engine::Component {
 public:
  static constexpr const char* kSceneName = "TextCreatesc";

  int num = 0;
  int max = 0;
  std::string pt;  // path prefix of the output files, up to the level number
  std::vector<std::string> CleareContent;

  // Exports one language of level `num` into the file `folderName`.
  void ReadText(const std::string& indexLanguage, const std::string& folderName);
  // Loads the scene again, to run once more.
  void REload();

 protected:
  void start() override;
};

}  // namespace wordslice
