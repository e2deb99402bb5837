#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/persistence/FileOps.h"
#include "game/persistence/SavesValuesData.h"

namespace wordslice {

struct SaveReadResult {
  enum class Status { Record, Missing, OtherClass, Damaged };
  Status status = Status::Damaged;
  std::optional<SavesValuesData> record;
  std::string reason;  // why there is no record
};

// The save file as a whole: bytes on disk to a record and back.
class SaveFile {
 public:
  // A save file is a few kilobytes; anything past this is not one.
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  static SaveReadResult read(const std::string& path);
  // Replaces the file atomically; false with a reason if it could not.
  static bool write(const std::string& path, const SavesValuesData& data, FileOps& ops,
                    std::string& error);
};

}  // namespace wordslice
