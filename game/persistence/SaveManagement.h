#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/persistence/SaveValue.h"

namespace wordslice {

// Offers the coin operations of its own progress record to a scene's controls.
class SaveManagement : public engine::Component {
 public:
  SaveValue newsaves;

  void LoadSave();
  // The balance in the save file, as decimal text; also kept in the record.
  std::string HowManyCoins();
  void PlusCoins(int val, bool added);
  void ValueSave();
};

}  // namespace wordslice
