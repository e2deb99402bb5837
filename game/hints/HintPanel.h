#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

class BoardWindows;

// The hint panel's controller: the slice hint, the word hint and the shuffle.
class HintPanel : public engine::Component {
 public:
  static constexpr const char* kSmallRefused =
      "SMALL_ увы не хватает денег на покупку этих сраных монет";
  static constexpr const char* kBigRefused =
      "BIG_ увы не хватает денег на покупку этих сраных монет";
  static constexpr const char* kNothingLeft = "Подсказки использованы";

  engine::Handle<engine::Node> tileGrid;  // the container of the letter tiles
  engine::Handle<engine::Text> hintText;
  engine::Handle<BoardModel> board;  // what the board shares, handed in by the scene
  // The current slice-hint word, -1 for none, and how many of its slices are shown.
  int sliceHintWord = -1;
  int slicesShown = 0;

  // One more slice of a word; with restore, shows again what was bought for
  // word `word`, free of charge.
  void buySliceHint(int word, bool restore);
  // A whole word at once.
  void buyWordHint(int word, bool restore);
  // New places for the letter tiles, free of charge.
  void shuffle();
  // The hint buttons: 0 the word hint, anything else the slice hint.
  void onHintButton(int button);

 protected:
  void start() override;

 private:
  // What every hint does first: the record reloaded, the board's components
  // looked up, the hint text emptied in the level's colour. Gives the language.
  std::size_t beginHint();
  void lookUp();
  // Words that may be drawn: 0..N-1 less every word named in the lists.
  std::vector<int> drawableWords(std::initializer_list<const std::vector<int>*> excluded) const;
  // One of the candidates, drawn at random; there must be one.
  int drawWord(const std::vector<int>& candidates) const;
  bool isFullyRevealed(std::size_t lang, int word) const;
  // The word's tiles in board order: its slices, then its photo.
  std::vector<engine::Node*> tilesOf(int word) const;
  void highlight(engine::Node& tile);
  void greyAll();
  void appendTextOf(engine::Node& tile);
  bool noTilesFor(int word, std::size_t tileCount);
  // No slice-hint word current and no photo selected.
  void clearCurrentWord();

  // The slice hint: restore what a word's record holds, choose the word,
  // reveal its slices, charge, count the slice shown.
  void restoreSlices(std::size_t lang, int word);
  bool chooseSliceWord(std::size_t lang, int word, bool restore);
  void revealSlices(const std::vector<engine::Node*>& tiles);
  void chargeSlice(std::size_t lang, bool fullyRevealed, int tileCount);
  void countSlice(std::size_t lang, int tileCount);

  // The word hint: choose the word, reveal it whole, charge.
  std::optional<int> chooseWholeWord(std::size_t lang, int word);
  void revealWord(const std::vector<engine::Node*>& tiles);
  void chargeWord(std::size_t lang, int word, int tileCount);

  ProgressRecord progress_;
  // The board's other components, looked up on its node at every hint.
  engine::Handle<BoardWindows> dialogs_;
};

}  // namespace wordslice
