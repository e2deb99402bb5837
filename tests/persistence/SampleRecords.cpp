/*
 * Builds fixed progress records by hand, so that tests can save one, load it and compare it with a
 * freshly built equal. Each call returns a new record and nothing is shared between calls. Between
 * them the records cover defaults, repeated and non-ASCII strings, spare list capacity and a large
 * save; later() is midGame() with a few fields changed.
 */
#include "tests/persistence/SampleRecords.h"

#include <string>
#include <type_traits>
#include <vector>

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
  // The same slice as in list 1, so equal strings occur across lists as well as within one.
  r.decoySlices[3] = {"ça"};
  std::string longSlice;
  // Past 127 the length prefix of an NRBF string needs a second byte: 140 = 128 + 12 is stored as
  // 0x8C 0x01.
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
  // clear() empties the list but keeps its capacity, which a list never filled would not have. A
  // copy of a vector need not keep spare capacity.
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

// Per language: decoy slices as the board draws them (with repeats), found
// words, slice hints with their depths, and word hints, which every photo tap
// on a word revealed whole repeats. The lists have the capacity that growing them one entry at a
// time gives.
ProgressRecord largest() {
  // One row per language index; the loop below reads decoys[lang] unchecked, so there must be at
  // least kLanguages rows.
  const std::vector<std::vector<std::string>> decoys = {
      {"TH", "ER", "AN", "IN", "TH", "ON", "ST", "RE", "E", "AN"},
      {"ÉT", "OU", "LE", "ÇA", "ON", "RE", "ÉT", "EN", "S", "QU"},
      {"МА", "КО", "ТЬ", "РА", "МА", "СТ", "ОК", "НУ", "Я", "ЖЕ"},
      {"ÑA", "CI", "ÓN", "LA", "DO", "CI", "RR", "ES", "O", "QU"},
      {"ÃO", "ÇA", "DE", "LH", "ÃO", "NH", "ES", "TA", "A", "QU"},
      {"SCH", "EI", "ÄU", "ER", "EI", "ST", "NG", "ÖR", "E", "CH"},
      {"GL", "CH", "ZZ", "IO", "GL", "TT", "RE", "NO", "A", "SC"}};
  const std::vector<int> found = {4, 0, 17, 9, 12, 3, 19, 7, 11, 1};
  const std::vector<int> hinted = {5, 13, 8, 2, 16, 10, 14, 6, 18, 15};
  const std::vector<int> depths = {2, 1, 3, 0, 1, 4, 2, 1, 0, 3};
  const std::vector<int> revealed = {8,  10, 2,  8, 6, 8,  10, 14, 2, 8, 6,  6,
                                     10, 8,  14, 2, 8, 10, 6,  14, 8, 2, 10, 6};
  // Reserving first fixes the capacity, and assign keeps it because the entries fit. With
  // doubling, 10 entries end at a capacity of 16 and the 24 in revealed at 32.
  auto grown = [](const auto& entries, std::size_t capacity) {
    std::remove_cvref_t<decltype(entries)> list;
    list.reserve(capacity);
    list.assign(entries.begin(), entries.end());
    return list;
  };
  ProgressRecord r;
  for (std::size_t lang = 0; lang < ProgressRecord::kLanguages; ++lang) {
    r.finishedLevels[lang] = 113;
    r.foundWords[lang] = grown(found, 16);
    r.sliceHintWords[lang] = grown(hinted, 16);
    r.sliceHintDepths[lang] = grown(depths, 16);
    r.wordHintWords[lang] = grown(revealed, 32);
    r.decoySlices[lang] = grown(decoys[lang], 16);
  }
  r.chosenLanguage = 5;
  r.tileSize = 1;
  r.coins = 48210;
  r.rated = true;
  return r;
}

// Hints, settings and the other languages stay as in midGame(); only language 2 and the coins (245
// to 1000) differ.
ProgressRecord later() {
  ProgressRecord r = midGame();
  r.finishedLevels[2] = 13;
  r.foundWords[2].clear();
  r.decoySlices[2] = {"пу", "ск", "пу"};
  r.coins = 1000;
  return r;
}

}  // namespace persistence_samples
