/*
 * Turns a level's word lists into letter tiles the player can tap. TEXTCreator runs the build:
 * ReadText fills Lname and picturePlaces_ in step, Preslice cuts the words into tiles and collects
 * the slices, and FalseText adds decoys drawn from that collection. Taps then edit Tpreslice, and
 * Fieldtext joins it into the word field. The build appends to these lists, so ClearCreateText has
 * to run between two builds.
 */
#include "game/tiles/CreateTextTile.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/LevelPack.h"
#include "game/levelpack/WordList.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tiles/DecoyDraw.h"
#include "game/tiles/PrefabComponentTiles.h"
#include "game/tiles/TileTemplate.h"
#include "game/tools/ExportWords.h"

namespace wordslice {
namespace {

namespace text = engine::text;

}  // namespace

void CreateTextTile::start() {
  useTileSize(TileText, TileTextBIG, TileTextSmall);
  // The board handle has to be set before start runs; without it a found word would neither be
  // retired nor empty the selection.
  if (BoardModel* model = board.get()) {
    model->wordFound.add(*this, [this](int w) {
      RetireWord(w);
      Tpreslice.clear();
      setCaption(field, "");
    });
  }
}

// The entry is overwritten, not erased, so the numbers held by the tiles and the places in
// picturePlaces_ still fit the words after it. Numbers outside the list are ignored.
void CreateTextTile::RetireWord(int w) {
  if (w >= 0 && static_cast<std::size_t>(w) < Lname.size())
    Lname[static_cast<std::size_t>(w)] = BoardModel::kPlaceholder;
}

void CreateTextTile::ReadText(const std::string& langkey) {
  const std::string& longKey = GameTables::longKeys[LanguageChoice::language()];
  const std::string folder = levelFolder(GameTables::levelIndex) + "/text/";
  const std::vector<engine::TextAsset> texts = services().resources().textsIn(folder);
  // A word list that was refused takes the level's words with it: reading
  // only the rest would give the pictures to the wrong words.
  bool refused = false;
  // All files are checked before one word is taken, so a refusal leaves Lname as it was; each
  // refused file gets its own log line.
  for (const engine::TextAsset& asset : texts) {
    if (asset.problem.empty()) continue;
    services().log().warning(folder + asset.name + ": " + asset.problem +
                             "; the level has no words");
    refused = true;
  }
  if (refused) return;
  std::size_t place = 0;
  for (const engine::TextAsset& asset : texts) {
    for (std::string& word : wordsOf(asset.text, langkey, longKey)) {
      // The place advances even for a word that is then skipped. With three words and the second
      // left out, picturePlaces_ becomes {0, 2}, so pictureOf(1) gives 2, the third picture.
      const std::size_t picture = place++;
      if (const std::string problem = wordProblem(word); !problem.empty()) {
        services().log().warning(folder + asset.name + ": word " + std::to_string(picture + 1) +
                                 " " + problem + "; it is left out, and its picture with it");
        continue;
      }
      Lname.push_back(std::move(word));
      picturePlaces_.push_back(picture);
    }
  }
}

void CreateTextTile::ReadText(const std::string& indexLanguage, int /*x*/) {
  Lname =
      exportWords(services().resources(), levelFolder(BoardModel::indexT) + "/text", indexLanguage);
  // With no places recorded, pictureOf falls back to the word's own number.
  picturePlaces_.clear();
}

void CreateTextTile::TEXTCreator() {
  ReadText(GameTables::shortKeys[LanguageChoice::language()]);
  for (std::size_t i = 0; i < Lname.size(); ++i) {
    Preslice(Lname[i], static_cast<int>(i), false);
  }
  // Comes last, because the decoys are drawn from the slices that the loop above put into
  // falseNames.
  FalseText();
}

std::vector<std::string> CreateTextTile::Preslice(const std::string& str, int startindex,
                                                  bool oneslice) {
  // Pieces of two letters; an odd length ends in a slice of one letter. The
  // word is cut in one pass, however long it is.
  std::vector<std::string> slices = text::chunks(str, oneslice ? 1 : 2);
  // Tiles and pool get the same slices: "HOUSE" gives "HO", "US" and "E", three tiles with one
  // word number.
  for (const std::string& slice : slices) {
    TileInstantiate(startindex, slice);
    falseNames.push_back(slice);
  }
  return slices;
}

void CreateTextTile::TileInstantiate(int ind, const std::string& chartext) {
  engine::Node* parent = ParentTextTransform.get();
  BoardModel* model = board.get();
  if (parent == nullptr || !TileText || model == nullptr) return;
  engine::Node& tile = world().instantiate(TileText, *parent);
  if (auto* label = tile.componentInChildren<engine::Text>()) label->text = text::upper(chartext);
  auto* tileComponent = tile.componentInChildren<PrefabComponentTiles>();
  if (tileComponent != nullptr) tileComponent->indexbutton = ind;
  if (auto* button = tile.componentInChildren<engine::Button>()) {
    // The click holds handles, not pointers, so TileClick can notice that the tile has gone and do
    // nothing.
    button->onClick.add(*this, [this, handle = engine::Handle<engine::Node>(tile),
                                component = engine::Handle<PrefabComponentTiles>(tileComponent),
                                chartext] { TileClick(handle, component, chartext); });
  }
  model->TilesContainer.emplace_back(tile);
}

void CreateTextTile::FalseText() {
  ProgressRecord saved;
  saved.load();
  // A reference into the record, so freshly drawn decoys are already part of saved when it is
  // stored. A later build that finds them there reuses them instead of drawing again.
  auto& decoys = saved.decoySlices[LanguageChoice::language()];
  // With no slice to draw from (no word in this language) no decoy is drawn.
  if (decoys.empty() && !falseNames.empty()) {
    decoys = drawDecoys(falseNames, services().random());
    SaveStore::save(saved);
  }
  for (const std::string& decoy : decoys) TileInstantiate(PrefabComponentTiles::kDecoy, decoy);
}

void CreateTextTile::ClearCreateText() {
  Tpreslice.clear();
  Lname.clear();
  falseNames.clear();
  picturePlaces_.clear();
}

std::size_t CreateTextTile::pictureOf(std::size_t w) const {
  return w < picturePlaces_.size() ? picturePlaces_[w] : w;
}

std::string CreateTextTile::Fieldtext() {
  std::string joined;
  for (const std::string& slice : Tpreslice) joined += slice;
  if (engine::Text* label = field.get()) label->text = joined;
  return joined;
}

void CreateTextTile::TileClick(const engine::Handle<engine::Node>& tile,
                               const engine::Handle<PrefabComponentTiles>& tileComponent,
                               const std::string& chartext) {
  engine::Node* tileNode = tile.get();
  PrefabComponentTiles* state = tileComponent.get();
  if (tileNode == nullptr || state == nullptr) return;
  if (auto* anim = tileNode->component<engine::Animation>()) anim->play("TextTile1");
  ClickSound::play();
  auto* label = tileNode->componentInChildren<engine::Text>();
  engine::Image* face = state->image.get();
  // Upper case on both paths, so the slice searched for matches the one pushed earlier.
  const std::string slice = text::upper(chartext);
  if (state->clickButton) {
    if (label != nullptr) label->color = GameTables::kTileTextColor;
    // The first equal slice goes, whichever tile added it.
    const auto it = std::find(Tpreslice.begin(), Tpreslice.end(), slice);
    // There may be nothing to remove: the handler in start empties Tpreslice without touching
    // clickButton.
    if (it != Tpreslice.end()) Tpreslice.erase(it);
    if (face != nullptr) face->color = {1, 1, 1, 1};
    state->clickButton = false;
  } else {
    if (label != nullptr) label->color = {1, 1, 1, 1};
    Tpreslice.push_back(slice);
    if (face != nullptr) {
      // colorIndex has to be a valid place in kSelectedColors.
      face->color = GameTables::kSelectedColors[static_cast<std::size_t>(BoardModel::colorIndex)];
    }
    state->clickButton = true;
  }
  Fieldtext();
}

}  // namespace wordslice
