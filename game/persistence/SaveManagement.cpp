/*
 * Forwards each call unchanged to the component's own progress record, where loading, coin
 * arithmetic and saving are done.
 */
#include "game/persistence/SaveManagement.h"

namespace wordslice {

void SaveManagement::LoadSave() { newsaves.LoadSave(); }

std::string SaveManagement::HowManyCoins() { return newsaves.LoadSaveCoins(); }

void SaveManagement::PlusCoins(int val, bool added) { newsaves.PlusCoins(val, added); }

void SaveManagement::ValueSave() { newsaves.ValueSave(); }

}  // namespace wordslice
