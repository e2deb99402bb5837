/*
 * Converts between the progress record in play and the form that is stored. The constructor
 * copies, so the record in play stays whole during a save, while moveInto() gives the lists away
 * after a load. Both name the fields one by one, so a new field has to be added to both or it is
 * lost on the way.
 */
#include "game/persistence/SavesValuesData.h"

#include <utility>

namespace wordslice {
namespace {

// A plain vector copy need not keep spare capacity, so room is reserved before the items go in: 3
// items with capacity 4 give a copy with room for at least 4.
template <class T>
std::vector<T> withCapacity(const std::vector<T>& list) {
  std::vector<T> copy;
  copy.reserve(list.capacity());
  copy.assign(list.begin(), list.end());
  return copy;
}

template <class T>
std::array<std::vector<T>, SaveValue::kLanguages> withCapacity(
    const std::array<std::vector<T>, SaveValue::kLanguages>& lists) {
  std::array<std::vector<T>, SaveValue::kLanguages> copy;
  for (std::size_t i = 0; i < lists.size(); ++i) copy[i] = withCapacity(lists[i]);
  return copy;
}

}  // namespace

SavesValuesData::SavesValuesData(const SaveValue& saveVal)
    : progress_ended_levels(saveVal.progress_ended_levels),
      indexTakeHintSmall(withCapacity(saveVal.indexTakeHintSmall)),
      indexSolvedWords(withCapacity(saveVal.indexSolvedWords)),
      indexTakeHint(withCapacity(saveVal.indexTakeHint)),
      iTHS(withCapacity(saveVal.iTHS)),
      falseName(withCapacity(saveVal.falseName)),
      languageCount(saveVal.languageCount),
      sizeTiles(saveVal.sizeTiles),
      sound(saveVal.sound),
      rate(saveVal.rate),
      coins(saveVal.coins) {}

// Callable on an rvalue only, since it leaves the lists moved-from; their buffers change hands,
// and the capacity with them.
void SavesValuesData::moveInto(SaveValue& saveVal) && {
  saveVal.progress_ended_levels = progress_ended_levels;
  saveVal.indexTakeHintSmall = std::move(indexTakeHintSmall);
  saveVal.indexSolvedWords = std::move(indexSolvedWords);
  saveVal.indexTakeHint = std::move(indexTakeHint);
  saveVal.iTHS = std::move(iTHS);
  saveVal.falseName = std::move(falseName);
  saveVal.languageCount = languageCount;
  saveVal.sizeTiles = sizeTiles;
  saveVal.sound = sound;
  saveVal.rate = rate;
  saveVal.coins = coins;
}

}  // namespace wordslice
