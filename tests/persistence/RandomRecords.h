#pragma once

#include <cstdint>

#include "game/persistence/StoredProgress.h"

namespace persistence_samples {

// Records of every shape the writer may be given, from a seed: lists empty,
// short and long, with capacity to spare or none; strings empty, repeated,
// long, non-ASCII and not UTF-8 at all; integers at the limits of int.
wordslice::StoredProgress randomRecord(std::uint32_t seed);

}  // namespace persistence_samples
