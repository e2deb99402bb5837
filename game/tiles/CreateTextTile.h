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

class PrefabComponentTiles;

// Reads the level's words, cuts them into two-letter tiles, adds the decoys,
// and keeps the word field of the tiles the player selects.
class CreateTextTile : public engine::Component {
 public:
  engine::Handle<BoardModel> board;  // what the board shares, handed in by the scene
  engine::Handle<engine::Node> ParentTextTransform;
  engine::Template TileText;  // in use; the normal size unless the tile size says otherwise
  engine::Template TileTextBIG;
  engine::Template TileTextSmall;
  engine::Handle<engine::Text> field;
  std::vector<std::string> Tpreslice;   // selected slices, in selection order
  std::vector<std::string> Lname;       // the level's words, upper case
  std::vector<std::string> falseNames;  // every slice cut in this build: the decoys' pool

  // Appends the level's words in the current language to Lname. A word that
  // cannot be played (too long, a control character) is left out, with a log
  // line; the words after it keep their pictures.
  void ReadText(const std::string& langkey);
  // The export tool's reading of the level's words (the game does not use
  // it): the list replaces Lname; `x` plays no part.
  void ReadText(const std::string& indexLanguage, int x);
  // Builds the level's letter tiles and decoys.
  void TEXTCreator();
  void ClearCreateText();
  // Puts the placeholder in word w's place, so that the field never matches it again.
  void RetireWord(int w);
  // The word field: the selected slices joined in order.
  std::string Fieldtext();
  // The place of word w's picture among the level's pictures: its place in
  // the word list, where the words left out count too.
  std::size_t pictureOf(std::size_t w) const;

 protected:
  void start() override;

 private:
  std::vector<std::string> Preslice(const std::string& str, int startindex, bool oneslice);
  void TileInstantiate(int ind, const std::string& chartext);
  void FalseText();
  void TileClick(const engine::Handle<engine::Node>& tile,
                 const engine::Handle<PrefabComponentTiles>& tileComponent,
                 const std::string& chartext);

  std::vector<std::size_t> picturePlaces_;  // for each word of Lname, as read
};

}  // namespace wordslice
