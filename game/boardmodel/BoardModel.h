#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Node.h"

namespace wordslice {

// What the parts of the board share while a level is played: the tiles, the
// level's palette index and the news of a found word. The board controller
// owns it; the letter tiles, the photos and the hints read and change it here
// rather than in one another.
class BoardModel {
 public:
  // Stands in for a found word in the word list: lower-case Cyrillic, so that
  // the upper-case word field never equals it.
  static constexpr const char* kPlaceholder = "ррбрр";
  static inline int paletteIndex = 0;  // the palette entry of the level in play
  // The level index of the board, set by the level list together with
  // GameTables::levelIndex.
  static inline int levelIndex = 0;
  // The word number of the selected photo; -1 when none is.
  static inline int selectedPhoto = -1;

  // Every tile of the board in creation order: letter tiles word by word,
  // decoys, photos. Shuffling changes only the order on screen.
  std::vector<engine::Handle<engine::Node>> tiles;
  // Set after every charge for a hint; the board then shows the coins from
  // the save file.
  bool coinsChanged = false;
  // The word a hint is on: a word spelt while it is set is credited to it, so
  // that a hinted word goes to its own photo.
  bool hintActive = false;
  int hintedWord = 0;

  void hintWord(int word) {
    hintActive = true;
    hintedWord = word;
  }
  // The word number credited when the field spells word `spelt`.
  int creditedWord(int spelt) const { return hintActive ? hintedWord : spelt; }

  // Raised with the balance each time the board shows the coins: when a
  // level is built, after a found word, a purchase and a video's reward.
  engine::Event<int> coinsShown;

  // Raised with the word number credited for a found word, once it is saved
  // and its tiles are on their way out: the letter tiles, the photos and the
  // hints each put their own selection and hint state back; the hint's word
  // and the selected photo are already cleared.
  engine::Event<int> wordFound;
};

}  // namespace wordslice
