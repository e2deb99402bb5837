#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "game/persistence/StoredProgress.h"

namespace wordslice::nrbf {

// Reads a save file laid out the way our writer and the platform's formatter
// lay out the record, in one pass and without an object table: the header,
// one library, the root, its six arrays, the 35 lists in the order the arrays
// name them, their item arrays in the order the lists name them, strings in
// place or referred to once written, and the end. Any other stream, well
// formed or not, gives no record here, and NrbfReader reads it the general
// way; a record read here is the one the general way reads.
class NrbfLayoutReader {
 public:
  static std::optional<StoredProgress> read(std::span<const std::uint8_t> bytes);
};

}  // namespace wordslice::nrbf
