#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The progress record in the form it is stored in: the root object of the
// save file, its fields in the stored order (coins last).
class StoredProgress {
 public:
  // An empty form for the reader to fill.
  StoredProgress() = default;
  // Takes every field of the record; lists keep their capacity, which the
  // file records as the length of each list's item array.
  explicit StoredProgress(const ProgressRecord& record);

  std::array<int, ProgressRecord::kLanguages> finishedLevels{};
  ProgressRecord::IntLists sliceHintWords;
  ProgressRecord::IntLists foundWords;
  ProgressRecord::IntLists wordHintWords;
  ProgressRecord::IntLists sliceHintDepths;
  ProgressRecord::StringLists decoySlices;
  int chosenLanguage = 0;
  int tileSize = 0;
  bool sound = false;
  bool rated = false;
  int coins = 0;

  // Moves every field into a record.
  void moveInto(ProgressRecord& record) &&;

  friend bool operator==(const StoredProgress&, const StoredProgress&) = default;
};

}  // namespace wordslice
