#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/persistence/FileOps.h"

namespace wordslice {

// Replaces a file whole or not at all. The new content goes to a temporary
// file beside it ("<name>.tmp.XXXXXX"), which is synced, closed and renamed
// over the old file; then the folder is synced so that the rename lasts.
// A crash or a full disk at any point leaves either the old file or the new
// one, never a part of either. A path that is a symbolic link replaces the
// link's target, beside it, and the link stays. The temporary is locked
// until the rename, so that another game's start-up clean-up leaves it be.
class AtomicFile {
 public:
  static constexpr const char* kTemporaryInfix = ".tmp.";

  // False with a reason when the file could not be replaced; the temporary is
  // gone then, and the old file is as it was unless the failure came after
  // the rename (syncing the folder), when the new file is already in place.
  static bool write(const std::string& path, std::span<const std::uint8_t> bytes, FileOps& ops,
                    std::string& error);

  // Removes the temporaries of `path` (beside its link's target too) that an
  // interrupted write left behind: those that no write holds locked, so that
  // a game started on the folder of a game that is saving takes nothing from
  // it.
  static void removeLeftovers(const std::string& path);
};

}  // namespace wordslice
