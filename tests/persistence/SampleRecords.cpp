/*
 * Supplies fixed records for the persistence tests: an untouched one, one with repeated, non-ASCII
 * and long strings, one whose lists have spare capacity, and a changed copy of the second.
 */
#include "tests/persistence/SampleRecords.h"

#include <string>

namespace persistence_samples {

using wordslice::SaveValue;

SaveValue fresh() { return SaveValue{}; }

SaveValue midGame() {
  SaveValue r;
  r.progress_ended_levels = {3, 0, 12, 1, 0, 0, 7};
  r.indexSolvedWords[0] = {1};
  r.indexSolvedWords[2] = {4, 0, 17, 9};
  r.indexTakeHintSmall[2] = {5, 11};
  r.iTHS[2] = {2, 1};
  r.indexTakeHint[2] = {3};
  r.falseName[1] = {"ça", "é", "ça"};
  r.falseName[2] = {"ма", "ко", "ма", "ть", "ЁЖ"};
  r.falseName[3] = {"ça"};
  std::string longSlice;
  // Above 127 bytes the length prefix grows to two bytes.
  for (int i = 0; i < 70; ++i) longSlice += "ж";  // 140 bytes
  r.falseName[4] = {longSlice, "ão"};
  r.languageCount = 2;
  r.sizeTiles = -1;
  r.coins = 245;
  r.sound = false;
  r.rate = true;
  return r;
}

SaveValue emptied() {
  SaveValue r;
  r.progress_ended_levels = {1, 1, 1, 1, 1, 1, 1};
  r.indexSolvedWords[1] = {3, 1, 4, 1, 5, 9};
  // clear keeps the storage, so six unused slots remain to be written.
  r.indexSolvedWords[1].clear();
  r.iTHS[0].reserve(8);
  r.iTHS[0] = {2, 7};
  r.falseName[5] = {"ab", "cd", "ef"};
  r.falseName[5].clear();
  // One string in four slots leaves three to be written as nulls.
  r.falseName[6].reserve(4);
  r.falseName[6].push_back("zz");
  r.languageCount = 5;
  r.coins = 0;
  return r;
}

SaveValue later() {
  SaveValue r = midGame();
  r.progress_ended_levels[2] = 13;
  r.indexSolvedWords[2].clear();
  r.falseName[2] = {"пу", "ск", "пу"};
  r.coins = 1000;
  return r;
}

}  // namespace persistence_samples
