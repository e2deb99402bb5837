#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/persistence/SaveValue.h"

namespace wordslice {

// The progress record in the form it is stored in: the root object of the
// save file, its fields in the stored order (coins last).
class SavesValuesData {
 public:
  // An empty form for the reader to fill.
  SavesValuesData() = default;
  // Takes every field of the record; lists keep their capacity, which the
  // file records as the length of each list's item array.
  explicit SavesValuesData(const SaveValue& saveVal);

  std::array<int, SaveValue::kLanguages> progress_ended_levels{};
  SaveValue::IntLists indexTakeHintSmall;
  SaveValue::IntLists indexSolvedWords;
  SaveValue::IntLists indexTakeHint;
  SaveValue::IntLists iTHS;
  SaveValue::StringLists falseName;
  int languageCount = 0;
  int sizeTiles = 0;
  bool sound = false;
  bool rate = false;
  int coins = 0;

  // Moves every field into a record.
  void moveInto(SaveValue& saveVal) &&;

  friend bool operator==(const SavesValuesData&, const SavesValuesData&) = default;
};

}  // namespace wordslice
