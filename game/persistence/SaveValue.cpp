/*
 * Keeps the progress record in step with the save file. Loading replaces the whole record and
 * lifts negative level counts to 0; when nothing can be loaded, the record in memory stays as it
 * is. The coin methods start from the balance on file and leave the result in memory until
 * ValueSave() writes it.
 */
#include "game/persistence/SaveValue.h"

#include <limits>
#include <string>

#include "engine/platform/Services.h"
#include "game/persistence/CoinArithmetic.h"
#include "game/persistence/SavesValuesData.h"
#include "game/persistence/SavesXMLLogic.h"

namespace wordslice {

void SaveValue::LoadSave() {
  std::optional<SavesValuesData> loaded = SavesXMLLogic::LoadSave();
  if (!loaded) return;
  std::move(*loaded).moveInto(*this);
  // Fewer than no finished levels would lock every level. The file keeps the
  // count until the next save writes the record.
  for (std::size_t lang = 0; lang < progress_ended_levels.size(); ++lang) {
    int& finished = progress_ended_levels[lang];
    if (finished >= 0) continue;
    engine::services().log().warning("the record's count of finished levels in language " +
                                     std::to_string(lang) + " is " + std::to_string(finished) +
                                     "; it reads as 0");
    finished = 0;
  }
}

void SaveValue::ValueSave() const { SavesXMLLogic::SavesValues(*this); }

// Takes just the coins from the file and leaves the other fields in memory untouched. If no record
// loads, the balance in memory stands in.
int SaveValue::balanceInFile() const {
  if (std::optional<SavesValuesData> loaded = SavesXMLLogic::LoadSave()) return loaded->coins;
  return coins;
}

std::string SaveValue::LoadSaveCoins() {
  coins = balanceInFile();
  return std::to_string(coins);
}

void SaveValue::PlusCoins(int val, bool added) {
  const int balance = balanceInFile();
  coins = added ? addCoins(balance, val) : subtractCoins(balance, val);
}

void SaveValue::ChangeCoins(int val) { coins = addCoins(balanceInFile(), val); }

void SaveValue::Change_Coins(int val) { coins = subtractCoins(balanceInFile(), val); }

// Loads first, so that the save at the end writes back the file's values for the other languages.
// A language out of range ends with the reload alone, and nothing is written.
void SaveValue::DeleteProgress(int language) {
  LoadSave();
  // A language index out of range would write outside the per-language lists.
  if (language < 0 || language >= kLanguages) return;
  const auto lang = static_cast<std::size_t>(language);
  int& completed = progress_ended_levels[lang];
  // At the int maximum the count stays put, since signed overflow is undefined.
  if (completed < std::numeric_limits<int>::max()) ++completed;
  indexTakeHintSmall[lang].clear();
  indexSolvedWords[lang].clear();
  indexTakeHint[lang].clear();
  iTHS[lang].clear();
  falseName[lang].clear();
  ValueSave();
}

}  // namespace wordslice
