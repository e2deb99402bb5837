#pragma once

#include <string>
#include <vector>

namespace wordslice {

// Keeps a save's lists for the level in play (found words, hints, decoys)
// from being read against other words: they hold word numbers and slices of
// the level they were made on, and a new level pack may have put other words
// at that level.
class LevelInPlayCheck {
 public:
  // Called as the board of `level` in `language` is built from `words`, before
  // anything reads the record's lists. When the level in play is no longer
  // the one its lists were made on, that language's lists start empty, with
  // a log line; finished levels, coins and the other languages stay as they
  // are. Then the level's digest is kept beside the save. A save that has no
  // digest for the language (one made before digests were kept) keeps its
  // lists when its decoys are slices of these words, as they are of the level
  // they were drawn for.
  static void run(int language, int level, const std::vector<std::string>& words);
};

}  // namespace wordslice
