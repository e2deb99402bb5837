#include "tests/persistence/SampleRecords.h"

#include <string>

namespace persistence_samples {

using wordslice::ProgressRecord;

ProgressRecord fresh() { return ProgressRecord{}; }

ProgressRecord midGame() {
  ProgressRecord r;
  r.finishedLevels = {3, 0, 12, 1, 0, 0, 7};
  r.foundWords[0] = {1};
  r.foundWords[2] = {4, 0, 17, 9};
  r.sliceHintWords[2] = {5, 11};
  r.sliceHintDepths[2] = {2, 1};
  r.wordHintWords[2] = {3};
  r.decoySlices[1] = {"ça", "é", "ça"};
  r.decoySlices[2] = {"ма", "ко", "ма", "ть", "ЁЖ"};
  r.decoySlices[3] = {"ça"};
  std::string longSlice;
  for (int i = 0; i < 70; ++i) longSlice += "ж";  // 140 bytes
  r.decoySlices[4] = {longSlice, "ão"};
  r.chosenLanguage = 2;
  r.tileSize = -1;
  r.coins = 245;
  r.sound = false;
  r.rated = true;
  return r;
}

ProgressRecord emptied() {
  ProgressRecord r;
  r.finishedLevels = {1, 1, 1, 1, 1, 1, 1};
  r.foundWords[1] = {3, 1, 4, 1, 5, 9};
  r.foundWords[1].clear();
  r.sliceHintDepths[0].reserve(8);
  r.sliceHintDepths[0] = {2, 7};
  r.decoySlices[5] = {"ab", "cd", "ef"};
  r.decoySlices[5].clear();
  r.decoySlices[6].reserve(4);
  r.decoySlices[6].push_back("zz");
  r.chosenLanguage = 5;
  r.coins = 0;
  return r;
}

ProgressRecord later() {
  ProgressRecord r = midGame();
  r.finishedLevels[2] = 13;
  r.foundWords[2].clear();
  r.decoySlices[2] = {"пу", "ск", "пу"};
  r.coins = 1000;
  return r;
}

}  // namespace persistence_samples
