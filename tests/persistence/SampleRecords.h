#pragma once

#include "game/persistence/ProgressRecord.h"

// Records the persistence tests share. The interop program builds the same
// ones in C# (interop/SaveInterop.cs): change both together.
namespace persistence_samples {

// A new record: every default.
wordslice::ProgressRecord fresh();

// A game under way: levels done in three languages, found words and hints in
// Russian, decoys with a repeated slice, Cyrillic and accented slices, one
// decoy longer than 127 bytes.
wordslice::ProgressRecord midGame();

// Lists that were filled and emptied again, so they keep their capacity, and
// lists with capacity to spare.
wordslice::ProgressRecord emptied();

// The largest record a player makes: 113 levels done in all seven languages,
// each with a level half played, many hints taken and ten decoys.
wordslice::ProgressRecord largest();

// The mid-game record a little further on: used where two records must differ.
wordslice::ProgressRecord later();

}  // namespace persistence_samples
