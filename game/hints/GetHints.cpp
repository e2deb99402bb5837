#include "game/hints/GetHints.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/LevelEntry.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tiles/CreateImageTile.h"
#include "game/tiles/PrefabComponentTiles.h"
#include "game/tiles/TileBorders.h"
#include "game/tiles/TileShuffle.h"

namespace wordslice {
namespace {

using T = GameTables;

bool contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

std::size_t GetHints::BeginHint() {
  newsaves.load();
  LookUp();
  setCaption(hintText, "");
  if (engine::Text* label = hintText.get()) label->color = levelBorder();
  return LanguageChoice::language();
}

void GetHints::start() {
  // A found word ends the slice hint that was helping with it.
  if (BoardModel* model = board.get()) {
    model->wordFound.add(*this, [this](int) {
      setCaption(hintText, "");
      smalwhatWord = -1;
      manySlice = 0;
    });
  }
  if (CreateImageTile* photos = node().component<CreateImageTile>()) {
    photos->photoSelected.add(*this, [this](int w) {
      smalwhatWord = -1;
      manySlice = 0;
      setCaption(hintText, "");
      ProgressRecord record;
      record.load();
      // Each entry restores once; the restore may save anew, so the list is copied.
      const std::vector<int> hinted = record.sliceHintWords[LanguageChoice::language()];
      for (int entry : hinted) {
        if (entry == w) BuySmallHint(w, true);
      }
    });
  }
}

void GetHints::LookUp() { windowsPrefab = node().component<BoardWindows>(); }

std::vector<int> GetHints::Candidates(
    std::initializer_list<const std::vector<int>*> excluded) const {
  const int words = levelEntry(T::kWordsPerLevel, BoardModel::indexT, 0);
  std::vector<int> whatValueNot(static_cast<std::size_t>(std::max(words, 0)));
  std::iota(whatValueNot.begin(), whatValueNot.end(), 0);
  for (const std::vector<int>* list : excluded) {
    whatValueNot.insert(whatValueNot.end(), list->begin(), list->end());
  }
  std::vector<int> candidates;
  for (int v : whatValueNot) {
    if (std::count(whatValueNot.begin(), whatValueNot.end(), v) == 1) candidates.push_back(v);
  }
  return candidates;
}

int GetHints::Draw(const std::vector<int>& candidates) const {
  return candidates[static_cast<std::size_t>(
      services().random().range(0, static_cast<int>(candidates.size())))];
}

bool GetHints::FullyRevealed(std::size_t lang, int w) const {
  return contains(newsaves.wordHintWords[lang], w);
}

std::vector<engine::Node*> GetHints::WordTiles(int w) const {
  std::vector<engine::Node*> tiles;
  const BoardModel* model = board.get();
  if (model == nullptr) return tiles;
  for (const auto& tile : model->TilesContainer) {
    if (engine::Node* n = tile.get()) {
      if (PrefabComponentTiles* c = PrefabComponentTiles::of(n);
          c != nullptr && c->indexbutton == w) {
        tiles.push_back(n);
      }
    }
  }
  return tiles;
}

void GetHints::Highlight(engine::Node& tile) {
  PrefabComponentTiles* c = PrefabComponentTiles::of(&tile);
  if (c == nullptr) return;
  if (engine::Image* border = c->imBorder.get()) border->color = levelBorder();
  playFirst(&tile, c->animListName[0]);
}

void GetHints::GreyAll() {
  if (const BoardModel* model = board.get()) greyBorders(model->TilesContainer);
}

void GetHints::AppendTextOf(engine::Node& tile) {
  engine::Text* label = hintText.get();
  engine::Text* own = tile.componentInChildren<engine::Text>();
  if (label != nullptr && own != nullptr) label->text += own->text;
}

// A word without tiles on the board (a level shorter than its word count, a
// photo that is gone) can be neither shown nor charged.
bool GetHints::NoTilesFor(int w, std::size_t tiles) {
  if (tiles > 0) return false;
  services().log().info("no tile on the board for hint word " + std::to_string(w));
  return true;
}

void GetHints::ClearCurrentWord() {
  smalwhatWord = -1;
  manySlice = 0;
  BoardModel::imIndex = -1;
}

// --------------------------------------------------------------- the slice hint

void GetHints::BuySmallHint(int solved, bool notBuy) {
  const std::size_t lang = BeginHint();
  const int wordBefore = smalwhatWord;
  const int shownBefore = manySlice;
  if (notBuy) RestoreSlices(lang, solved);
  if (!notBuy && newsaves.coins < T::kSliceHintPrice) {
    services().log().info(kSmallRefused);
    return;
  }
  if (!ChooseSliceWord(lang, solved, notBuy)) return;
  const bool fullyRevealed = FullyRevealed(lang, smalwhatWord);
  const std::vector<engine::Node*> tiles = WordTiles(smalwhatWord);
  if (NoTilesFor(smalwhatWord, tiles.size())) {
    smalwhatWord = wordBefore;
    manySlice = shownBefore;
    return;
  }
  const int n = static_cast<int>(tiles.size());
  RevealSlices(tiles);
  if (!notBuy) ChargeSlice(lang, fullyRevealed, n);
  CountSlice(lang, n);
}

// The word `solved` becomes current with its counter, if it has a record (the
// last one wins).
void GetHints::RestoreSlices(std::size_t lang, int solved) {
  const auto& recorded = newsaves.sliceHintWords[lang];
  for (std::size_t p = 0; p < recorded.size(); ++p) {
    if (recorded[p] != solved) continue;
    smalwhatWord = solved;
    manySlice = p < newsaves.sliceHintDepths[lang].size() ? newsaves.sliceHintDepths[lang][p] : 0;
  }
}

// The current word goes on; without one, the selected photo's word or a word
// drawn from those without a record. False when nothing is left to reveal.
bool GetHints::ChooseSliceWord(std::size_t lang, int solved, bool notBuy) {
  const std::vector<int> candidates = Candidates(
      {&newsaves.foundWords[lang], &newsaves.sliceHintWords[lang], &newsaves.wordHintWords[lang]});
  if (solved == -1 && candidates.empty() && !notBuy) {
    if (smalwhatWord != -1) return true;
    services().log().info(kNothingLeft);
    return false;
  }
  if (smalwhatWord == -1) {
    if (BoardModel::imIndex != -1) {
      smalwhatWord = BoardModel::imIndex;
    } else if (!candidates.empty()) {
      smalwhatWord = Draw(candidates);
    }
  }
  return true;
}

// The slices shown so far and one more, and the photo, in the level's colour
// over grey; nothing once the counter has passed the word's tiles.
void GetHints::RevealSlices(const std::vector<engine::Node*>& tiles) {
  const int n = static_cast<int>(tiles.size());
  if (manySlice < 0 || manySlice >= n) return;
  GreyAll();
  for (int k = 0; k <= manySlice; ++k) {
    Highlight(*tiles[static_cast<std::size_t>(k)]);
    AppendTextOf(*tiles[static_cast<std::size_t>(k)]);
  }
  Highlight(*tiles.back());
}

// The first slice of a word makes its record; each further one updates the
// counter. One call charges once at most.
void GetHints::ChargeSlice(std::size_t lang, bool fullyRevealed, int n) {
  if (!fullyRevealed && manySlice == 0) {
    newsaves.adjustCoins(T::kSliceHintPrice, false);
    newsaves.sliceHintWords[lang].push_back(smalwhatWord);
    newsaves.sliceHintDepths[lang].push_back(0);
    newsaves.save();
    if (BoardModel* model = board.get()) model->buyHint = true;
  } else if (manySlice > 0 && manySlice < n) {
    newsaves.load();
    auto& counters = newsaves.sliceHintDepths[lang];
    const auto& recorded = newsaves.sliceHintWords[lang];
    for (std::size_t p = 0; p < recorded.size() && p < counters.size(); ++p) {
      if (recorded[p] == smalwhatWord) counters[p] = manySlice;
    }
    newsaves.adjustCoins(T::kSliceHintPrice, false);
    newsaves.save();
    if (BoardModel* model = board.get()) model->buyHint = true;
  }
}

// One more slice shown; with the last one the word is fully revealed.
void GetHints::CountSlice(std::size_t lang, int n) {
  ++manySlice;
  if (manySlice != n - 1) return;
  newsaves.load();
  newsaves.wordHintWords[lang].push_back(smalwhatWord);
  newsaves.save();
  ClearCurrentWord();
}

// --------------------------------------------------------------- the word hint

void GetHints::BuyBigHint(int solved, bool notBuy) {
  const std::size_t lang = BeginHint();
  if (newsaves.coins < T::kWordHintPrice && !notBuy) {
    services().log().info(kBigRefused);
    return;
  }
  const std::optional<int> w = ChooseWholeWord(lang, solved);
  if (!w) return;
  const bool fullyRevealed = FullyRevealed(lang, *w);
  const std::vector<engine::Node*> tiles = WordTiles(*w);
  if (NoTilesFor(*w, tiles.size())) return;
  RevealWord(tiles);
  if (!fullyRevealed) ChargeWord(lang, *w, static_cast<int>(tiles.size()));
  ClearCurrentWord();
}

// The selected photo's word, or one drawn from the words not solved and not
// fully revealed; none when nothing is left to reveal.
std::optional<int> GetHints::ChooseWholeWord(std::size_t lang, int solved) {
  const std::vector<int> candidates =
      Candidates({&newsaves.foundWords[lang], &newsaves.wordHintWords[lang]});
  if (solved == -1 && candidates.empty()) {
    services().log().info(kNothingLeft);
    return std::nullopt;
  }
  if (solved == -1 && BoardModel::imIndex == -1) return Draw(candidates);
  return BoardModel::imIndex;
}

// The other tiles grey, the word's own tiles highlighted: its slices, then its photo.
void GetHints::RevealWord(const std::vector<engine::Node*>& tiles) {
  GreyAll();
  for (engine::Node* t : tiles) {
    Highlight(*t);
    AppendTextOf(*t);
  }
}

// The word is charged, credited to its photo when it is found, and recorded
// as fully revealed, its counter at n - 1.
void GetHints::ChargeWord(std::size_t lang, int w, int n) {
  newsaves.adjustCoins(T::kWordHintPrice, false);
  if (BoardModel* model = board.get()) model->hintWord(w);
  auto& recorded = newsaves.sliceHintWords[lang];
  auto& counters = newsaves.sliceHintDepths[lang];
  const auto last = std::find(recorded.rbegin(), recorded.rend(), w);
  if (last == recorded.rend()) {
    recorded.push_back(w);
    counters.push_back(n - 1);
  } else if (const auto p = static_cast<std::size_t>(recorded.rend() - last - 1);
             p < counters.size()) {
    counters[p] = n - 1;
  }
  newsaves.wordHintWords[lang].push_back(w);
  newsaves.save();
  if (BoardModel* model = board.get()) model->buyHint = true;
}

// --------------------------------------------------------------- the shuffle

void GetHints::ShuffleFree() {
  engine::Node* grid = transformChild.get();
  if (grid == nullptr) return;
  shuffleChildren(*grid, services().random());
  for (std::size_t p = 0; p < grid->childCount(); ++p) {
    engine::Node& child = grid->child(p);
    PrefabComponentTiles* c = PrefabComponentTiles::of(&child);
    auto* anim = child.component<engine::Animation>();
    if (c == nullptr || anim == nullptr || PrefabComponentTiles::Leaving(child)) continue;
    anim->play(c->animListName[2]);
  }
}

void GetHints::ForBigHint(int _m) {
  if (_m != 0) {
    BuySmallHint(-1, false);
  } else {
    BuyBigHint(-1, false);
  }
}

}  // namespace wordslice
