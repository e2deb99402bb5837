#include "game/hints/HintPanel.h"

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
#include "game/tiles/PhotoTiles.h"
#include "game/tiles/TileBorders.h"
#include "game/tiles/TileComponent.h"
#include "game/tiles/TileShuffle.h"

namespace wordslice {
namespace {

using T = GameTables;

bool contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

std::size_t HintPanel::beginHint() {
  progress_.load();
  lookUp();
  setCaption(hintText, "");
  if (engine::Text* label = hintText.get()) label->color = levelBorder();
  return LanguageChoice::language();
}

void HintPanel::start() {
  // A found word ends the slice hint that was helping with it.
  if (BoardModel* model = board.get()) {
    model->wordFound.add(*this, [this](int) {
      setCaption(hintText, "");
      sliceHintWord = -1;
      slicesShown = 0;
    });
  }
  if (PhotoTiles* photos = node().component<PhotoTiles>()) {
    photos->photoSelected.add(*this, [this](int w) {
      sliceHintWord = -1;
      slicesShown = 0;
      setCaption(hintText, "");
      ProgressRecord record;
      record.load();
      // Each entry restores once; the restore may save anew, so the list is copied.
      const std::vector<int> hinted = record.sliceHintWords[LanguageChoice::language()];
      for (int entry : hinted) {
        if (entry == w) buySliceHint(w, true);
      }
    });
  }
}

void HintPanel::lookUp() { dialogs_ = node().component<BoardWindows>(); }

std::vector<int> HintPanel::drawableWords(
    std::initializer_list<const std::vector<int>*> excluded) const {
  const int words = levelEntry(T::kWordsPerLevel, BoardModel::levelIndex, 0);
  std::vector<int> pool(static_cast<std::size_t>(std::max(words, 0)));
  std::iota(pool.begin(), pool.end(), 0);
  for (const std::vector<int>* list : excluded) {
    pool.insert(pool.end(), list->begin(), list->end());
  }
  std::vector<int> candidates;
  for (int v : pool) {
    if (std::count(pool.begin(), pool.end(), v) == 1) candidates.push_back(v);
  }
  return candidates;
}

int HintPanel::drawWord(const std::vector<int>& candidates) const {
  return candidates[static_cast<std::size_t>(
      services().random().range(0, static_cast<int>(candidates.size())))];
}

bool HintPanel::isFullyRevealed(std::size_t lang, int word) const {
  return contains(progress_.wordHintWords[lang], word);
}

std::vector<engine::Node*> HintPanel::tilesOf(int word) const {
  std::vector<engine::Node*> tiles;
  const BoardModel* model = board.get();
  if (model == nullptr) return tiles;
  for (const auto& tile : model->tiles) {
    if (engine::Node* n = tile.get()) {
      if (TileComponent* c = TileComponent::of(n); c != nullptr && c->wordNumber == word) {
        tiles.push_back(n);
      }
    }
  }
  return tiles;
}

void HintPanel::highlight(engine::Node& tile) {
  TileComponent* c = TileComponent::of(&tile);
  if (c == nullptr) return;
  if (engine::Image* border = c->border.get()) border->color = levelBorder();
  playFirst(&tile, c->clips[0]);
}

void HintPanel::greyAll() {
  if (const BoardModel* model = board.get()) greyBorders(model->tiles);
}

void HintPanel::appendTextOf(engine::Node& tile) {
  engine::Text* label = hintText.get();
  engine::Text* own = tile.componentInChildren<engine::Text>();
  if (label != nullptr && own != nullptr) label->text += own->text;
}

// A word without tiles on the board (a level shorter than its word count, a
// photo that is gone) can be neither shown nor charged.
bool HintPanel::noTilesFor(int word, std::size_t tileCount) {
  if (tileCount > 0) return false;
  services().log().info("no tile on the board for hint word " + std::to_string(word));
  return true;
}

void HintPanel::clearCurrentWord() {
  sliceHintWord = -1;
  slicesShown = 0;
  BoardModel::selectedPhoto = -1;
}

// --------------------------------------------------------------- the slice hint

void HintPanel::buySliceHint(int word, bool restore) {
  const std::size_t lang = beginHint();
  const int wordBefore = sliceHintWord;
  const int shownBefore = slicesShown;
  if (restore) restoreSlices(lang, word);
  if (!restore && progress_.coins < T::kSliceHintPrice) {
    services().log().info(kSmallRefused);
    return;
  }
  if (!chooseSliceWord(lang, word, restore)) return;
  const bool fullyRevealed = isFullyRevealed(lang, sliceHintWord);
  const std::vector<engine::Node*> tiles = tilesOf(sliceHintWord);
  if (noTilesFor(sliceHintWord, tiles.size())) {
    sliceHintWord = wordBefore;
    slicesShown = shownBefore;
    return;
  }
  const int n = static_cast<int>(tiles.size());
  revealSlices(tiles);
  if (!restore) chargeSlice(lang, fullyRevealed, n);
  countSlice(lang, n);
}

// The word `word` becomes current with its counter, if it has a record (the
// last one wins).
void HintPanel::restoreSlices(std::size_t lang, int word) {
  const auto& recorded = progress_.sliceHintWords[lang];
  for (std::size_t p = 0; p < recorded.size(); ++p) {
    if (recorded[p] != word) continue;
    sliceHintWord = word;
    slicesShown =
        p < progress_.sliceHintDepths[lang].size() ? progress_.sliceHintDepths[lang][p] : 0;
  }
}

// The current word goes on; without one, the selected photo's word or a word
// drawn from those without a record. False when nothing is left to reveal.
bool HintPanel::chooseSliceWord(std::size_t lang, int word, bool restore) {
  const std::vector<int> candidates =
      drawableWords({&progress_.foundWords[lang], &progress_.sliceHintWords[lang],
                     &progress_.wordHintWords[lang]});
  if (word == -1 && candidates.empty() && !restore) {
    if (sliceHintWord != -1) return true;
    services().log().info(kNothingLeft);
    return false;
  }
  if (sliceHintWord == -1) {
    if (BoardModel::selectedPhoto != -1) {
      sliceHintWord = BoardModel::selectedPhoto;
    } else if (!candidates.empty()) {
      sliceHintWord = drawWord(candidates);
    }
  }
  return true;
}

// The slices shown so far and one more, and the photo, in the level's colour
// over grey; nothing once the counter has passed the word's tiles.
void HintPanel::revealSlices(const std::vector<engine::Node*>& tiles) {
  const int n = static_cast<int>(tiles.size());
  if (slicesShown < 0 || slicesShown >= n) return;
  greyAll();
  for (int k = 0; k <= slicesShown; ++k) {
    highlight(*tiles[static_cast<std::size_t>(k)]);
    appendTextOf(*tiles[static_cast<std::size_t>(k)]);
  }
  highlight(*tiles.back());
}

// The first slice of a word makes its record; each further one updates the
// counter. One call charges once at most.
void HintPanel::chargeSlice(std::size_t lang, bool fullyRevealed, int tileCount) {
  if (!fullyRevealed && slicesShown == 0) {
    progress_.adjustCoins(T::kSliceHintPrice, false);
    progress_.sliceHintWords[lang].push_back(sliceHintWord);
    progress_.sliceHintDepths[lang].push_back(0);
    progress_.save();
    if (BoardModel* model = board.get()) model->coinsChanged = true;
  } else if (slicesShown > 0 && slicesShown < tileCount) {
    progress_.load();
    auto& counters = progress_.sliceHintDepths[lang];
    const auto& recorded = progress_.sliceHintWords[lang];
    for (std::size_t p = 0; p < recorded.size() && p < counters.size(); ++p) {
      if (recorded[p] == sliceHintWord) counters[p] = slicesShown;
    }
    progress_.adjustCoins(T::kSliceHintPrice, false);
    progress_.save();
    if (BoardModel* model = board.get()) model->coinsChanged = true;
  }
}

// One more slice shown; with the last one the word is fully revealed.
void HintPanel::countSlice(std::size_t lang, int tileCount) {
  ++slicesShown;
  if (slicesShown != tileCount - 1) return;
  progress_.load();
  progress_.wordHintWords[lang].push_back(sliceHintWord);
  progress_.save();
  clearCurrentWord();
}

// --------------------------------------------------------------- the word hint

void HintPanel::buyWordHint(int word, bool restore) {
  const std::size_t lang = beginHint();
  if (progress_.coins < T::kWordHintPrice && !restore) {
    services().log().info(kBigRefused);
    return;
  }
  const std::optional<int> w = chooseWholeWord(lang, word);
  if (!w) return;
  const bool fullyRevealed = isFullyRevealed(lang, *w);
  const std::vector<engine::Node*> tiles = tilesOf(*w);
  if (noTilesFor(*w, tiles.size())) return;
  revealWord(tiles);
  if (!fullyRevealed) chargeWord(lang, *w, static_cast<int>(tiles.size()));
  clearCurrentWord();
}

// The selected photo's word, or one drawn from the words not solved and not
// fully revealed; none when nothing is left to reveal.
std::optional<int> HintPanel::chooseWholeWord(std::size_t lang, int word) {
  const std::vector<int> candidates =
      drawableWords({&progress_.foundWords[lang], &progress_.wordHintWords[lang]});
  if (word == -1 && candidates.empty()) {
    services().log().info(kNothingLeft);
    return std::nullopt;
  }
  if (word == -1 && BoardModel::selectedPhoto == -1) return drawWord(candidates);
  return BoardModel::selectedPhoto;
}

// The other tiles grey, the word's own tiles highlighted: its slices, then its photo.
void HintPanel::revealWord(const std::vector<engine::Node*>& tiles) {
  greyAll();
  for (engine::Node* t : tiles) {
    highlight(*t);
    appendTextOf(*t);
  }
}

// The word is charged, credited to its photo when it is found, and recorded
// as fully revealed, its counter at one less than its tile count.
void HintPanel::chargeWord(std::size_t lang, int word, int tileCount) {
  progress_.adjustCoins(T::kWordHintPrice, false);
  if (BoardModel* model = board.get()) model->hintWord(word);
  auto& recorded = progress_.sliceHintWords[lang];
  auto& counters = progress_.sliceHintDepths[lang];
  const auto last = std::find(recorded.rbegin(), recorded.rend(), word);
  if (last == recorded.rend()) {
    recorded.push_back(word);
    counters.push_back(tileCount - 1);
  } else if (const auto p = static_cast<std::size_t>(recorded.rend() - last - 1);
             p < counters.size()) {
    counters[p] = tileCount - 1;
  }
  progress_.wordHintWords[lang].push_back(word);
  progress_.save();
  if (BoardModel* model = board.get()) model->coinsChanged = true;
}

// --------------------------------------------------------------- the shuffle

void HintPanel::shuffle() {
  engine::Node* grid = tileGrid.get();
  if (grid == nullptr) return;
  shuffleChildren(*grid, services().random());
  for (std::size_t p = 0; p < grid->childCount(); ++p) {
    engine::Node& child = grid->child(p);
    TileComponent* c = TileComponent::of(&child);
    auto* anim = child.component<engine::Animation>();
    if (c == nullptr || anim == nullptr || TileComponent::isLeaving(child)) continue;
    anim->play(c->clips[2]);
  }
}

void HintPanel::onHintButton(int button) {
  if (button != 0) {
    buySliceHint(-1, false);
  } else {
    buyWordHint(-1, false);
  }
}

}  // namespace wordslice
