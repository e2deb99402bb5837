#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wordslice {

// A reader of the export tool's line format for a level folder; the game
// itself never calls it. It reads the words of `language` in
// "level_<levelIndex>" and leaves `list` as it was.
class LevelTextReader : public engine::Component {
 public:
  void readWords(const std::string& language, const std::vector<std::string>& list, int levelIndex);
};

}  // namespace wordslice
