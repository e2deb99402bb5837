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
class GetHints : public engine::Component {
 public:
  static constexpr const char* kSmallRefused =
      "SMALL_ увы не хватает денег на покупку этих сраных монет";
  static constexpr const char* kBigRefused =
      "BIG_ увы не хватает денег на покупку этих сраных монет";
  static constexpr const char* kNothingLeft = "Подсказки использованы";

  engine::Handle<engine::Node> transformChild;  // the container of the letter tiles
  engine::Handle<engine::Text> hintText;
  engine::Handle<BoardModel> board;  // what the board shares, handed in by the scene
  // The current slice-hint word, -1 for none, and how many of its slices are shown.
  int smalwhatWord = -1;
  int manySlice = 0;

  // One more slice of a word; with notBuy, shows again what was bought for
  // word `solved`, free of charge.
  void BuySmallHint(int solved, bool notBuy);
  // A whole word at once.
  void BuyBigHint(int solved, bool notBuy);
  // New places for the letter tiles, free of charge.
  void ShuffleFree();
  // The hint buttons: 0 the word hint, anything else the slice hint.
  void ForBigHint(int _m);

 protected:
  void start() override;

 private:
  // What every hint does first: the record reloaded, the board's components
  // looked up, the hint text emptied in the level's colour. Gives the language.
  std::size_t BeginHint();
  void LookUp();
  // Words that may be drawn: 0..N-1 less every word named in the lists.
  std::vector<int> Candidates(std::initializer_list<const std::vector<int>*> excluded) const;
  // One of the candidates, drawn at random; there must be one.
  int Draw(const std::vector<int>& candidates) const;
  bool FullyRevealed(std::size_t lang, int w) const;
  // The tiles of word w in board order: its slices, then its photo.
  std::vector<engine::Node*> WordTiles(int w) const;
  void Highlight(engine::Node& tile);
  void GreyAll();
  void AppendTextOf(engine::Node& tile);
  bool NoTilesFor(int w, std::size_t tiles);
  // No slice-hint word current and no photo selected.
  void ClearCurrentWord();

  // The slice hint: restore what a word's record holds, choose the word,
  // reveal its slices, charge, count the slice shown.
  void RestoreSlices(std::size_t lang, int solved);
  bool ChooseSliceWord(std::size_t lang, int solved, bool notBuy);
  void RevealSlices(const std::vector<engine::Node*>& tiles);
  void ChargeSlice(std::size_t lang, bool fullyRevealed, int n);
  void CountSlice(std::size_t lang, int n);

  // The word hint: choose the word, reveal it whole, charge.
  std::optional<int> ChooseWholeWord(std::size_t lang, int solved);
  void RevealWord(const std::vector<engine::Node*>& tiles);
  void ChargeWord(std::size_t lang, int w, int n);

  ProgressRecord newsaves;
  // The board's other components, looked up on its node at every hint.
  engine::Handle<BoardWindows> windowsPrefab;
};

}  // namespace wordslice
