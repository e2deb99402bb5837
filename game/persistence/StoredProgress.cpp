/*
 * Converts between the record in play and its stored form. The constructor copies, so the record
 * stays usable, and rebuilds each list with its capacity; moveInto() hands the lists over and
 * leaves this form's lists to be discarded.
 */
#include "game/persistence/StoredProgress.h"

#include <utility>

namespace wordslice {
namespace {

// A plain vector copy need not keep spare capacity, so the room is reserved before the items are
// assigned. A list of 3 items with capacity 8 gives a copy of 3 items with room for at least 8.
template <class T>
std::vector<T> withCapacity(const std::vector<T>& list) {
  std::vector<T> copy;
  copy.reserve(list.capacity());
  copy.assign(list.begin(), list.end());
  return copy;
}

// Applies the single-list overload to each language's list.
template <class T>
std::array<std::vector<T>, ProgressRecord::kLanguages> withCapacity(
    const std::array<std::vector<T>, ProgressRecord::kLanguages>& lists) {
  std::array<std::vector<T>, ProgressRecord::kLanguages> copy;
  for (std::size_t i = 0; i < lists.size(); ++i) copy[i] = withCapacity(lists[i]);
  return copy;
}

}  // namespace

StoredProgress::StoredProgress(const ProgressRecord& record)
    : finishedLevels(record.finishedLevels),
      sliceHintWords(withCapacity(record.sliceHintWords)),
      foundWords(withCapacity(record.foundWords)),
      wordHintWords(withCapacity(record.wordHintWords)),
      sliceHintDepths(withCapacity(record.sliceHintDepths)),
      decoySlices(withCapacity(record.decoySlices)),
      chosenLanguage(record.chosenLanguage),
      tileSize(record.tileSize),
      sound(record.sound),
      rated(record.rated),
      coins(record.coins) {}

// Moving a vector passes on its buffer, so capacity survives without withCapacity(). The level
// counts are a plain array and are copied.
void StoredProgress::moveInto(ProgressRecord& record) && {
  record.finishedLevels = finishedLevels;
  record.sliceHintWords = std::move(sliceHintWords);
  record.foundWords = std::move(foundWords);
  record.wordHintWords = std::move(wordHintWords);
  record.sliceHintDepths = std::move(sliceHintDepths);
  record.decoySlices = std::move(decoySlices);
  record.chosenLanguage = chosenLanguage;
  record.tileSize = tileSize;
  record.sound = sound;
  record.rated = rated;
  record.coins = coins;
}

}  // namespace wordslice
