#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wordslice {

struct FileReadResult {
  enum class Status { Read, Missing, TooLarge, Failed };
  Status status = Status::Failed;
  std::vector<std::uint8_t> bytes;
  std::string reason;
};

// Reads a whole regular file of at most `limit` bytes; a larger one is
// refused without being read.
FileReadResult readFileBounded(const std::string& path, std::size_t limit);

}  // namespace wordslice
