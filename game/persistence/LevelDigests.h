#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/FileOps.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The level each language's lists in the save were made on: its index and a
// digest of its words in order, which decide every tile's word number (the
// decoys are slices of the words). Kept in "sv.levels" beside the save, one
// line per language, replaced atomically as the save is; the save file itself
// stays as every version of the game reads it.
struct LevelDigest {
  int level = 0;
  std::uint64_t digest = 0;
  friend bool operator==(const LevelDigest&, const LevelDigest&) = default;
};

class LevelDigests {
 public:
  using PerLanguage = std::array<std::optional<LevelDigest>, ProgressRecord::kLanguages>;

  static std::string path();
  static std::uint64_t digestOf(const std::vector<std::string>& words);

  // What the file holds; nothing for a language whose line is missing or
  // malformed, and nothing at all when the file is missing or unreadable.
  static PerLanguage load();
  static PerLanguage load(FileOps& ops);
  // Replaces the file; false with the reason when it could not.
  static bool save(const PerLanguage& digests, std::string& error);
  static bool save(const PerLanguage& digests, FileOps& ops, std::string& error);

  // The file as text, and back; lines that do not parse are passed over.
  static std::string format(const PerLanguage& digests);
  static PerLanguage parse(const std::string& text);
};

}  // namespace wordslice
