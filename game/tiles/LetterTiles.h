#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"

namespace wordslice {

class TileComponent;

// Reads the level's words, cuts them into two-letter tiles, adds the decoys,
// and keeps the word field of the tiles the player selects.
class LetterTiles : public engine::Component {
 public:
  engine::Handle<BoardModel> board;  // what the board shares, handed in by the scene
  engine::Handle<engine::Node> container;
  engine::Template tileTemplate;  // in use; the normal size unless the tile size says otherwise
  engine::Template bigTemplate;
  engine::Template smallTemplate;
  engine::Handle<engine::Text> wordField;
  std::vector<std::string> selectedSlices;  // selected slices, in selection order
  std::vector<std::string> words;           // the level's words, upper case
  std::vector<std::string> slicePool;       // every slice cut in this build: the decoys' pool

  // Appends the level's words in the current language to words. A word that
  // cannot be played (too long, a control character) is left out, with a log
  // line; the words after it keep their pictures.
  void readWords(const std::string& languageKey);
  // Builds the level's letter tiles and decoys: reads the words, then makes the tiles.
  void build();
  // Cuts the words read into letter tiles and adds the decoys.
  void makeTiles();
  void clear();
  // Puts the placeholder in the word's place, so that the field never matches it again.
  void retireWord(int word);
  // The word field: the selected slices joined in order.
  std::string updateField();
  // The place of the word's picture among the level's pictures: its place in
  // the word list, where the words left out count too.
  std::size_t pictureOf(std::size_t word) const;

 protected:
  void start() override;

 private:
  std::vector<std::string> cutWord(const std::string& word, int wordNumber, bool singleLetters);
  void addTile(int wordNumber, const std::string& slice);
  void addDecoys();
  void onTileTapped(const engine::Handle<engine::Node>& tile,
                    const engine::Handle<TileComponent>& tileComponent,
                    const std::string& cutSlice);

  std::vector<std::size_t> picturePlaces_;  // for each of words, as read
};

}  // namespace wordslice
