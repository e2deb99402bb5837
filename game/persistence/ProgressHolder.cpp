/*
 * Forwards each call to the component's own record; adjustCoins changes only memory until save is
 * called.
 */
#include "game/persistence/ProgressHolder.h"

namespace wordslice {

void ProgressHolder::load() { progress.load(); }

std::string ProgressHolder::reloadCoinsText() { return progress.reloadCoinsText(); }

void ProgressHolder::adjustCoins(int amount, bool add) { progress.adjustCoins(amount, add); }

void ProgressHolder::save() { progress.save(); }

}  // namespace wordslice
