#pragma once

#include <string>

#include "game/persistence/FileOps.h"

namespace wordslice {

// Save files that could not be read, kept beside the save file before a fresh
// record replaces them: "<name>.unreadable-<UTC yyyymmddThhmmss>", with "-2",
// "-3"... after the time when one of that second is already there.
class UnreadableCopies {
 public:
  static constexpr const char* kInfix = ".unreadable-";
  static constexpr int kKept = 3;

  // Moves the file at `path` aside as a new copy, named in `copy`, and
  // removes the oldest copies past kKept. False with a reason when it could
  // not be moved; the file is as it was then.
  static bool keep(const std::string& path, FileOps& ops, std::string& copy, std::string& error);
};

}  // namespace wordslice
