#pragma once

#include <cstdint>
#include <vector>

#include "game/persistence/StoredProgress.h"

namespace wordslice::nrbf {

// Writes a record as the save file's MS-NRBF stream: the root (id 1), the
// library (2), the six arrays (3 to 8), the 35 lists (9 to 43), their item
// arrays (from 44; lists that are empty with no capacity share one per list
// class), then the strings, each written once and referred to after that.
class NrbfWriter {
 public:
  static std::vector<std::uint8_t> encode(const StoredProgress& data);
};

}  // namespace wordslice::nrbf
