#pragma once

#include <string>

#include "game/persistence/FileOps.h"

namespace wordslice {

// Save files that could not be read, kept beside the save file before a fresh
// record replaces them: "<name>.unreadable-<n>-<UTC yyyymmddThhmmss>", where n
// counts the copies in the order they were made. They are ranked by n, not by
// the time, which a clock set back would turn around. Copies named by earlier
// versions, "<name>.unreadable-<UTC time>" with "-2", "-3"... for a second one
// in the same second, rank before every numbered one, by their time.
class UnreadableCopies {
 public:
  static constexpr const char* kInfix = ".unreadable-";
  static constexpr int kKept = 3;

  // Moves the file at `path` aside as a new copy, named in `copy`, and
  // removes the oldest copies past kKept, never the new one. False with a
  // reason when it could not be moved; the file is as it was then.
  static bool keep(const std::string& path, FileOps& ops, std::string& copy, std::string& error);
};

}  // namespace wordslice
