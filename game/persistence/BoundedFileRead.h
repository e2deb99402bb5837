#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/persistence/FileOps.h"

namespace wordslice {

struct FileReadResult {
  // Failed: the file is there but cannot be opened or read (permission, I/O),
  // or it is not a regular file.
  enum class Status { Read, Missing, TooLarge, Failed };
  Status status = Status::Failed;
  std::vector<std::uint8_t> bytes;
  std::string reason;
};

// Reads a whole regular file of at most `limit` bytes; a larger one is
// refused without being read. The file is opened through `ops`.
FileReadResult readFileBounded(const std::string& path, std::size_t limit, FileOps& ops);

}  // namespace wordslice
