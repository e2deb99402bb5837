#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The component of every tile of the board: letter tiles, decoys and photos.
class PrefabComponentTiles : public engine::Component {
 public:
  // The word number of decoy tiles, which no word has.
  static constexpr int kDecoy = 2019;

  engine::Handle<engine::Node> mainPrefab;  // what EndAnimation hides
  engine::Handle<engine::Image> image;      // the face
  engine::Handle<engine::Image> imBorder;   // the frame
  bool clickButton = false;                 // a letter tile is selected
  int indexbutton = -1;                     // the word number
  engine::Handle<engine::Text> tileText;
  // Clips by slot: 0 appearance, 1 solved, 2 shuffle.
  std::array<std::string, 3> animListName;

  // The tile component of a tile: the first one found in it; null for none.
  static PrefabComponentTiles* of(engine::Node* tile) {
    return tile != nullptr ? tile->componentInChildren<PrefabComponentTiles>() : nullptr;
  }

  // A tile whose word is found has its button switched off and plays its
  // leaving clip, which hides it at its end; no other clip may cut that short.
  static bool Leaving(engine::Node& tile);

  // Hides the tile; the tile's clips call it by name.
  void EndAnimation();

 protected:
  void awake() override;
};

}  // namespace wordslice
