#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/persistence/SavesValuesData.h"

namespace wordslice::nrbf {

struct NrbfReadResult {
  enum class Status { Record, OtherClass, Malformed };
  Status status = Status::Malformed;
  std::optional<SavesValuesData> record;  // with Status::Record
  std::string reason;                     // otherwise: why there is no record
};

// Reads a save file's bytes into a record. Accepts any well-formed stream of
// the record's graph, whoever wrote it; finds the root by its class name and
// its members by name. Anything else yields no record and a reason, in work
// and memory bounded by the size of the input.
class NrbfReader {
 public:
  static NrbfReadResult decode(std::span<const std::uint8_t> bytes);
};

}  // namespace wordslice::nrbf
