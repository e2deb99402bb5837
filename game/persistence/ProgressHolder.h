#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// Offers the coin operations of its own progress record to a scene's controls.
class ProgressHolder : public engine::Component {
 public:
  ProgressRecord progress;

  void load();
  // The balance in the save file, as decimal text; also kept in the record.
  std::string reloadCoinsText();
  void adjustCoins(int amount, bool add);
  void save();
};

}  // namespace wordslice
