/*
 * Keeps a component's copy of the progress in step with the stored record, through SaveStore. Coin
 * changes start from the stored balance and stay in memory until save is called, whereas
 * finishLevel reloads, changes and saves in one call.
 */
#include "game/persistence/ProgressRecord.h"

#include <limits>
#include <string>

#include "engine/platform/Services.h"
#include "game/persistence/CoinArithmetic.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/StoredProgress.h"

namespace wordslice {

void ProgressRecord::load() {
  std::optional<StoredProgress> loaded = SaveStore::load();
  if (!loaded) return;
  std::move(*loaded).moveInto(*this);
  // Fewer than no finished levels would lock every level. The file keeps the
  // count until the next save writes the record.
  for (std::size_t lang = 0; lang < finishedLevels.size(); ++lang) {
    int& finished = finishedLevels[lang];
    if (finished >= 0) continue;
    engine::services().log().warning("the record's count of finished levels in language " +
                                     std::to_string(lang) + " is " + std::to_string(finished) +
                                     "; it reads as 0");
    finished = 0;
  }
}

void ProgressRecord::save() const { SaveStore::save(*this); }

int ProgressRecord::balanceInFile() const {
  if (std::optional<StoredProgress> loaded = SaveStore::load()) return loaded->coins;
  return coins;
}

std::string ProgressRecord::reloadCoinsText() {
  coins = balanceInFile();
  return std::to_string(coins);
}

void ProgressRecord::adjustCoins(int amount, bool add) {
  const int balance = balanceInFile();
  coins = add ? addCoins(balance, amount) : subtractCoins(balance, amount);
}

// Save before the next coin change, or this one is lost: with 180 stored, earning 10 twice without
// a save gives 190, not 200.
void ProgressRecord::earnCoins(int amount) { coins = addCoins(balanceInFile(), amount); }

void ProgressRecord::spendCoins(int amount) { coins = subtractCoins(balanceInFile(), amount); }

void ProgressRecord::finishLevel(int language) {
  // Takes in what other components saved, since the whole record is written back below; unsaved
  // changes in this object are overwritten when a record loads.
  load();
  // A language index out of range would write outside the per-language lists.
  if (language < 0 || language >= kLanguages) return;
  const auto lang = static_cast<std::size_t>(language);
  int& completed = finishedLevels[lang];
  // Stays at the limit, because signed overflow is undefined.
  if (completed < std::numeric_limits<int>::max()) ++completed;
  sliceHintWords[lang].clear();
  foundWords[lang].clear();
  wordHintWords[lang].clear();
  sliceHintDepths[lang].clear();
  decoySlices[lang].clear();
  save();
}

}  // namespace wordslice
