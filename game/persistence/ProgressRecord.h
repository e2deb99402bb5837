#pragma once

#include <array>
#include <string>
#include <vector>

namespace wordslice {

// The player's progress record. Each component that reads or changes progress
// owns one, reloads it from the save file before use and
// writes the whole record back right after a change: the file is the only
// progress shared between components and scenes.
class ProgressRecord {
 public:
  static constexpr int kLanguages = 7;
  using IntLists = std::array<std::vector<int>, kLanguages>;
  using StringLists = std::array<std::vector<std::string>, kLanguages>;

  // Per language: completed levels, which is also the index of the level in play.
  std::array<int, kLanguages> finishedLevels{};
  // Per language, for the level in play: words with slice hints taken...
  IntLists sliceHintWords;
  // ...words found, in the order found...
  IntLists foundWords;
  // ...words revealed whole by a hint...
  IntLists wordHintWords;
  // ...how far the hints revealed each word of sliceHintWords...
  IntLists sliceHintDepths;
  // ...and its decoy slices, so the board shows the same decoys every time.
  StringLists decoySlices;
  int chosenLanguage = -1;  // the chosen language; -1 until one is chosen
  int tileSize = 0;         // -1 small, 0 standard, 1 big
  int coins = 180;
  bool sound = true;
  bool rated = false;  // the player has opened the rating page

  // Replaces every field with the save file's values (or those of a record
  // whose save failed, held in its place); keeps them all when there is no
  // record. A negative count of finished levels reads as 0, with a log line.
  void load();
  void save() const;

  // The coin operations start from the balance in the save file (the present
  // value when the file holds no record) and saturate at the limits of int.
  std::string reloadCoinsText();
  void adjustCoins(int amount, bool add);
  void earnCoins(int amount);
  void spendCoins(int amount);

  // The level in play in `language` (the game's current language) is
  // complete: one more level counted, that language's lists emptied, the
  // record written. A language outside the seven changes nothing.
  void finishLevel(int language);

  friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;

 private:
  int balanceInFile() const;
};

}  // namespace wordslice
