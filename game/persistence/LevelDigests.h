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

  // The digests kept in this run (see keep), or else what the file holds;
  // nothing for a language whose line is missing or malformed, and nothing
  // at all when the file is missing or unreadable.
  static PerLanguage load();
  static PerLanguage load(FileOps& ops);
  // Takes the digests as the ones of the record in play and writes them
  // beside the save, now if the save file holds that record, or else with
  // the first save that reaches the disk: a digest must never speak for
  // lists that the file does not hold yet. Until then, and if writing them
  // fails, load() gives them in this run.
  static void keep(const PerLanguage& digests);
  // Writes digests that wait for the disk; SaveStore calls it after each save
  // that gets through.
  static void writeWaiting();
  // Forgets what this run kept, as a new run starts.
  static void startNewRun();

  // Replaces the file; false with the reason when it could not.
  static bool save(const PerLanguage& digests, std::string& error);
  static bool save(const PerLanguage& digests, FileOps& ops, std::string& error);

  // The file as text, and back; lines that do not parse are passed over.
  static std::string format(const PerLanguage& digests);
  static PerLanguage parse(const std::string& text);
};

}  // namespace wordslice
