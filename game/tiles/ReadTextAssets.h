#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wordslice {

// A reader of the export tool's line format for a level folder; the game
// itself never calls it. It reads the words of `indexLanguage` in
// "level_<indexres>" and leaves `textList` as it was.
class ReadTextAssets : public engine::Component {
 public:
  void ReadText(const std::string& indexLanguage, const std::vector<std::string>& textList,
                int indexres);
};

}  // namespace wordslice
