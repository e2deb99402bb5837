/*
 * Builds the letter tiles of a level and tracks which ones are selected. build reads the words,
 * then makeTiles cuts them and passes the slices both to addTile and to slicePool, from which
 * addDecoys draws. A word's place in words is its number on the tiles and its index in
 * picturePlaces_, so the two lists grow together. Taps update selectedSlices and rewrite the word
 * field. Call clear before building again, because words, places and slices are appended.
 */
#include "game/tiles/LetterTiles.h"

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
#include "game/tiles/TileComponent.h"
#include "game/tiles/TileTemplate.h"

namespace wordslice {
namespace {

namespace text = engine::text;

}  // namespace

void LetterTiles::start() {
  useTileSize(tileTemplate, bigTemplate, smallTemplate);
  // The subscription is made only here, so board has to be set by then. On a found word the
  // selection and the field are emptied together, which keeps them in step.
  if (BoardModel* model = board.get()) {
    model->wordFound.add(*this, [this](int w) {
      retireWord(w);
      selectedSlices.clear();
      setCaption(wordField, "");
    });
  }
}

// Only the text changes: words keeps its length, so the numbers of later words stay right for
// their tiles and pictures. A negative or too large number does nothing.
void LetterTiles::retireWord(int word) {
  if (word >= 0 && static_cast<std::size_t>(word) < words.size())
    words[static_cast<std::size_t>(word)] = BoardModel::kPlaceholder;
}

void LetterTiles::readWords(const std::string& languageKey) {
  const std::string& longKey = GameTables::longKeys[LanguageChoice::language()];
  const std::string folder = levelFolder(GameTables::levelIndex) + "/text/";
  const std::vector<engine::TextAsset> texts = services().resources().textsIn(folder);
  // A word list that was refused takes the level's words with it: reading
  // only the rest would give the pictures to the wrong words.
  bool refused = false;
  for (const engine::TextAsset& asset : texts) {
    if (asset.problem.empty()) continue;
    services().log().warning(folder + asset.name + ": " + asset.problem +
                             "; the level has no words");
    refused = true;
  }
  // Leaves words and picturePlaces_ as they were.
  if (refused) return;
  // The count runs on across the files: if the first holds four words, the first word of the
  // second has place 4.
  std::size_t place = 0;
  for (const engine::TextAsset& asset : texts) {
    for (std::string& word : wordsOf(asset.text, languageKey, longKey)) {
      // Counted before the check, so a word left out still uses up its picture. If place 1 of
      // three is left out, the words kept have places 0 and 2.
      const std::size_t picture = place++;
      if (const std::string problem = wordProblem(word); !problem.empty()) {
        services().log().warning(folder + asset.name + ": word " + std::to_string(picture + 1) +
                                 " " + problem + "; it is left out, and its picture with it");
        continue;
      }
      words.push_back(std::move(word));
      picturePlaces_.push_back(picture);
    }
  }
}

void LetterTiles::build() {
  readWords(GameTables::shortKeys[LanguageChoice::language()]);
  makeTiles();
}

void LetterTiles::makeTiles() {
  for (std::size_t i = 0; i < words.size(); ++i) {
    cutWord(words[i], static_cast<int>(i), false);
  }
  addDecoys();
}

std::vector<std::string> LetterTiles::cutWord(const std::string& word, int wordNumber,
                                              bool singleLetters) {
  // Pieces of two letters; an odd length ends in a slice of one letter. The
  // word is cut in one pass, however long it is.
  std::vector<std::string> slices = text::chunks(word, singleLetters ? 1 : 2);
  // A five-letter word gives slices of 2, 2 and 1 letters, whose tiles all carry the word's
  // number. The pool keeps repeats, so a slice cut twice fills two of the places the decoys are
  // drawn from.
  for (const std::string& slice : slices) {
    addTile(wordNumber, slice);
    slicePool.push_back(slice);
  }
  return slices;
}

void LetterTiles::addTile(int wordNumber, const std::string& slice) {
  engine::Node* parent = container.get();
  BoardModel* model = board.get();
  if (parent == nullptr || !tileTemplate || model == nullptr) return;
  engine::Node& tile = world().instantiate(tileTemplate, *parent);
  if (auto* label = tile.componentInChildren<engine::Text>()) label->text = text::upper(slice);
  auto* tileComponent = tile.componentInChildren<TileComponent>();
  if (tileComponent != nullptr) tileComponent->wordNumber = wordNumber;
  if (auto* button = tile.componentInChildren<engine::Button>()) {
    // The slice is captured by value, since the caller's string does not outlive the build; the
    // handles let onTileTapped return early when the tile is gone.
    button->onClick.add(*this, [this, handle = engine::Handle<engine::Node>(tile),
                                component = engine::Handle<TileComponent>(tileComponent),
                                slice] { onTileTapped(handle, component, slice); });
  }
  model->tiles.emplace_back(tile);
}

void LetterTiles::addDecoys() {
  ProgressRecord saved;
  saved.load();
  auto& decoys = saved.decoySlices[LanguageChoice::language()];
  // With no slice to draw from (no word in this language) no decoy is drawn.
  if (decoys.empty() && !slicePool.empty()) {
    // Writing through the reference changes saved itself, so the save that follows holds the new
    // draw. A list already saved is used as it is, so a rebuild that loads it gets the same
    // decoys.
    decoys = drawDecoys(slicePool, services().random());
    SaveStore::save(saved);
  }
  for (const std::string& decoy : decoys) addTile(TileComponent::kDecoy, decoy);
}

void LetterTiles::clear() {
  selectedSlices.clear();
  words.clear();
  slicePool.clear();
  picturePlaces_.clear();
}

std::size_t LetterTiles::pictureOf(std::size_t word) const {
  // Without a recorded place the word number itself serves as the place.
  return word < picturePlaces_.size() ? picturePlaces_[word] : word;
}

std::string LetterTiles::updateField() {
  std::string joined;
  for (const std::string& slice : selectedSlices) joined += slice;
  if (engine::Text* label = wordField.get()) label->text = joined;
  return joined;
}

void LetterTiles::onTileTapped(const engine::Handle<engine::Node>& tile,
                               const engine::Handle<TileComponent>& tileComponent,
                               const std::string& cutSlice) {
  engine::Node* tileNode = tile.get();
  TileComponent* state = tileComponent.get();
  if (tileNode == nullptr || state == nullptr) return;
  if (auto* anim = tileNode->component<engine::Animation>()) anim->play("TextTile1");
  ClickSound::play();
  auto* label = tileNode->componentInChildren<engine::Text>();
  engine::Image* face = state->face.get();
  const std::string slice = text::upper(cutSlice);
  if (state->selected) {
    if (label != nullptr) label->color = GameTables::kTileTextColor;
    // The first equal slice goes, whichever tile added it.
    const auto it = std::find(selectedSlices.begin(), selectedSlices.end(), slice);
    // The slice may be missing: the handler in start clears selectedSlices but leaves selected as
    // it was on the tiles.
    if (it != selectedSlices.end()) selectedSlices.erase(it);
    if (face != nullptr) face->color = {1, 1, 1, 1};
    state->selected = false;
  } else {
    if (label != nullptr) label->color = {1, 1, 1, 1};
    selectedSlices.push_back(slice);
    if (face != nullptr) {
      // paletteIndex has to be a valid place in kSelectedColors.
      face->color = GameTables::kSelectedColors[static_cast<std::size_t>(BoardModel::paletteIndex)];
    }
    state->selected = true;
  }
  updateField();
}

}  // namespace wordslice
