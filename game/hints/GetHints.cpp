#include "game/hints/GetHints.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "game/board/MAINCreatorTiles.h"
#include "game/board/PrefabComponentTiles.h"
#include "game/board/TileShuffle.h"
#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/level/CreateImageTile.h"
#include "game/levels/LevelBulding.h"
#include "game/scenes/LangList.h"
#include "game/scenes/WindowsPrefab.h"

namespace wordslice {
namespace {

using T = TranslateVariableText;

engine::Color levelBorder() {
  return T::borderColor[static_cast<std::size_t>(MAINCreatorTiles::colorIndex)];
}

}  // namespace

void GetHints::LookUp() {
  creatorTiles = node().component<MAINCreatorTiles>();
  createImage = node().component<CreateImageTile>();
  windowsPrefab = node().component<WindowsPrefab>();
}

std::vector<int> GetHints::Candidates(
    std::initializer_list<const std::vector<int>*> excluded) const {
  const int level = LevelBulding::indexT;
  const int words = level >= 0 && static_cast<std::size_t>(level) < T::wordsInLevel.size()
                        ? T::wordsInLevel[static_cast<std::size_t>(level)]
                        : 0;
  std::vector<int> whatValueNot;
  for (int i = 0; i < words; ++i) whatValueNot.push_back(i);
  for (const std::vector<int>* list : excluded) {
    whatValueNot.insert(whatValueNot.end(), list->begin(), list->end());
  }
  std::vector<int> candidates;
  for (int v : whatValueNot) {
    if (std::count(whatValueNot.begin(), whatValueNot.end(), v) == 1) candidates.push_back(v);
  }
  return candidates;
}

std::vector<engine::Node*> GetHints::WordTiles(int w) const {
  std::vector<engine::Node*> tiles;
  if (creatorTiles == nullptr) return tiles;
  for (const auto& tile : creatorTiles->TilesContainer) {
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
  if (creatorTiles == nullptr) return;
  for (const auto& tile : creatorTiles->TilesContainer) {
    if (engine::Node* n = tile.get()) {
      if (PrefabComponentTiles* c = PrefabComponentTiles::of(n)) {
        if (engine::Image* border = c->imBorder.get()) border->color = T::grayBorder;
      }
    }
  }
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

void GetHints::BuySmallHint(int solved, bool notBuy) {
  const std::size_t lang = LangList::language();
  newsaves.LoadSave();
  LookUp();
  setCaption(hintText, "");
  if (engine::Text* label = hintText.get()) label->color = levelBorder();

  const int wordBefore = smalwhatWord;
  const int shownBefore = manySlice;
  if (notBuy) {
    const auto& recorded = newsaves.indexTakeHintSmall[lang];
    for (std::size_t p = 0; p < recorded.size(); ++p) {
      if (recorded[p] != solved) continue;
      smalwhatWord = solved;
      manySlice = p < newsaves.iTHS[lang].size() ? newsaves.iTHS[lang][p] : 0;
    }
  }
  if (!notBuy && newsaves.coins < T::smallHint) {
    services().log().info(kSmallRefused);
    return;
  }
  const std::vector<int> candidates =
      Candidates({&newsaves.indexSolvedWords[lang], &newsaves.indexTakeHintSmall[lang],
                  &newsaves.indexTakeHint[lang]});
  if (solved == -1 && candidates.empty() && !notBuy) {
    if (smalwhatWord == -1) {
      services().log().info(kNothingLeft);
      return;
    }
  } else if (smalwhatWord == -1) {
    if (CreateImageTile::imIndex != -1) {
      smalwhatWord = CreateImageTile::imIndex;
    } else if (!candidates.empty()) {
      smalwhatWord = candidates[static_cast<std::size_t>(
          services().random().range(0, static_cast<int>(candidates.size())))];
    }
  }
  const auto& revealed = newsaves.indexTakeHint[lang];
  const bool fullyRevealed =
      std::find(revealed.begin(), revealed.end(), smalwhatWord) != revealed.end();
  const std::vector<engine::Node*> tiles = WordTiles(smalwhatWord);
  if (NoTilesFor(smalwhatWord, tiles.size())) {
    smalwhatWord = wordBefore;
    manySlice = shownBefore;
    return;
  }
  const int n = static_cast<int>(tiles.size());

  if (manySlice == 0) {
    GreyAll();
    Highlight(*tiles[0]);
    AppendTextOf(*tiles[0]);
    Highlight(*tiles[static_cast<std::size_t>(n - 1)]);
  }
  if (manySlice > 0 && manySlice < n) {
    GreyAll();
    for (int k = 0; k <= manySlice; ++k) {
      Highlight(*tiles[static_cast<std::size_t>(k)]);
      AppendTextOf(*tiles[static_cast<std::size_t>(k)]);
    }
    Highlight(*tiles[static_cast<std::size_t>(n - 1)]);
  }

  if (!fullyRevealed && manySlice == 0 && !notBuy) {
    newsaves.PlusCoins(T::smallHint, false);
    newsaves.indexTakeHintSmall[lang].push_back(smalwhatWord);
    newsaves.iTHS[lang].push_back(0);
    newsaves.ValueSave();
    buyHint = true;
  } else if (manySlice > 0 && manySlice < n && !notBuy) {
    newsaves.LoadSave();
    auto& counters = newsaves.iTHS[lang];
    const auto& recorded = newsaves.indexTakeHintSmall[lang];
    for (std::size_t p = 0; p < recorded.size() && p < counters.size(); ++p) {
      if (recorded[p] == smalwhatWord) counters[p] = manySlice;
    }
    newsaves.PlusCoins(T::smallHint, false);
    newsaves.ValueSave();
    buyHint = true;
  }

  ++manySlice;
  if (manySlice == n - 1) {
    newsaves.LoadSave();
    newsaves.indexTakeHint[lang].push_back(smalwhatWord);
    newsaves.ValueSave();
    smalwhatWord = -1;
    manySlice = 0;
    CreateImageTile::imIndex = -1;
  }
}

void GetHints::BuyBigHint(int solved, bool notBuy) {
  const std::size_t lang = LangList::language();
  newsaves.LoadSave();
  LookUp();
  setCaption(hintText, "");
  if (engine::Text* label = hintText.get()) label->color = levelBorder();

  if (newsaves.coins < T::bigHint && !notBuy) {
    services().log().info(kBigRefused);
    return;
  }
  const std::vector<int> candidates =
      Candidates({&newsaves.indexSolvedWords[lang], &newsaves.indexTakeHint[lang]});
  if (solved == -1 && candidates.empty()) {
    services().log().info(kNothingLeft);
    return;
  }
  int w = CreateImageTile::imIndex;
  if (solved == -1 && CreateImageTile::imIndex == -1) {
    w = candidates[static_cast<std::size_t>(
        services().random().range(0, static_cast<int>(candidates.size())))];
  }
  const auto& revealed = newsaves.indexTakeHint[lang];
  const bool fullyRevealed = std::find(revealed.begin(), revealed.end(), w) != revealed.end();
  const std::vector<engine::Node*> tiles = WordTiles(w);
  if (NoTilesFor(w, tiles.size())) return;
  // The other tiles grey, the word's own tiles highlighted: its slices, then its photo.
  GreyAll();
  for (engine::Node* t : tiles) {
    Highlight(*t);
    AppendTextOf(*t);
  }
  const int n = static_cast<int>(tiles.size());

  if (!fullyRevealed) {
    newsaves.PlusCoins(T::bigHint, false);
    if (createImage != nullptr) {
      createImage->usedHint = true;
      createImage->returnIndexButton = w;
    }
    auto& recorded = newsaves.indexTakeHintSmall[lang];
    auto& counters = newsaves.iTHS[lang];
    const auto last = std::find(recorded.rbegin(), recorded.rend(), w);
    if (last == recorded.rend()) {
      recorded.push_back(w);
      counters.push_back(n - 1);
    } else if (const auto p = static_cast<std::size_t>(recorded.rend() - last - 1);
               p < counters.size()) {
      counters[p] = n - 1;
    }
    newsaves.indexTakeHint[lang].push_back(w);
    newsaves.ValueSave();
    buyHint = true;
  }
  smalwhatWord = -1;
  manySlice = 0;
  CreateImageTile::imIndex = -1;
}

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
