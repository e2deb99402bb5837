#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/FileOps.h"
#include "game/persistence/StoredProgress.h"

namespace wordslice {

struct SaveReadResult {
  // Damaged: the bytes are not a record (cut short, malformed, too large).
  // Unreadable: the file is there but cannot be opened or read (permission,
  // I/O, not a regular file), so nothing is known of what it holds.
  enum class Status { Record, Missing, OtherClass, Damaged, Unreadable };
  Status status = Status::Damaged;
  std::optional<StoredProgress> record;
  std::string reason;  // why there is no record
};

// The save file as a whole: bytes on disk to a record and back.
class SaveFile {
 public:
  // A save file is a few kilobytes; anything past this is not one.
  static constexpr std::size_t kMaxBytes = std::size_t{1024} * 1024;

  static SaveReadResult read(const std::string& path);
  static SaveReadResult read(const std::string& path, FileOps& ops);
  // Replaces the file atomically; false with a reason if it could not. A
  // record that read() would not give back whole (over kMaxBytes in the file,
  // or over what the reader builds in memory) is refused, and the old file is
  // left as it was.
  static bool write(const std::string& path, const StoredProgress& data, FileOps& ops,
                    std::string& error);
  // The bytes that write() would put in the file; false with a reason for a
  // record that it refuses.
  static bool encode(const StoredProgress& data, std::vector<std::uint8_t>& bytes,
                     std::string& error);
};

}  // namespace wordslice
