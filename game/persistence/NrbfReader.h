#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/persistence/StoredProgress.h"

namespace wordslice::nrbf {

struct NrbfReadResult {
  enum class Status { Record, OtherClass, Malformed };
  Status status = Status::Malformed;
  std::optional<StoredProgress> record;  // with Status::Record
  std::string reason;                    // otherwise: why there is no record
};

// Reads a save file's bytes into a record. Accepts any well-formed stream of
// the record's graph, whoever wrote it; finds the root by its class name and
// its members by name. Anything else yields no record and a reason, in work
// and memory bounded by the size of the input and by kMaxRecordBytes.
class NrbfReader {
 public:
  // The most that a record may take in memory: its list entries and every
  // copy of its strings (a string stored once may be referred to many times).
  static constexpr std::size_t kMaxRecordBytes = std::size_t{16} * 1024 * 1024;

  static NrbfReadResult decode(std::span<const std::uint8_t> bytes);
  // The same through the object table alone, whatever the layout: decode
  // gives what this gives, only faster on the usual layout.
  static NrbfReadResult decodeAnyLayout(std::span<const std::uint8_t> bytes);
};

}  // namespace wordslice::nrbf
