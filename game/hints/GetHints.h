#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/persistence/SaveValue.h"

namespace wordslice {

class MAINCreatorTiles;
class WindowsPrefab;
class CreateImageTile;

// The hint panel's controller: the slice hint, the word hint and the shuffle.
class GetHints : public engine::Component {
 public:
  engine::Handle<engine::Node> transformChild;  // the container of the letter tiles
  engine::Handle<engine::Text> hintText;
  // Set after every charge; the board then shows the coins from the save file.
  bool buyHint = false;
  // The current slice-hint word, -1 for none, and how many of its slices are shown.
  int smalwhatWord = -1;
  int manySlice = 0;

  // One more slice of a word; with notBuy, shows again what was bought for
  // word `solved`, free of charge.
  void BuySmallHint(int solved, bool notBuy);

 private:
  SaveValue newsaves;
  MAINCreatorTiles* creatorTiles = nullptr;
  WindowsPrefab* windowsPrefab = nullptr;
  CreateImageTile* createImage = nullptr;
};

}  // namespace wordslice
