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
class TileComponent : public engine::Component {
 public:
  // The word number of decoy tiles, which no word has.
  static constexpr int kDecoy = 2019;

  engine::Handle<engine::Node> hiddenAtEnd;  // what hideAtClipEnd hides
  engine::Handle<engine::Image> face;        // the face
  engine::Handle<engine::Image> border;      // the frame
  bool selected = false;                     // a letter tile is selected
  int wordNumber = -1;                       // the word number
  engine::Handle<engine::Text> label;
  // Clips by slot: 0 appearance, 1 solved, 2 shuffle.
  std::array<std::string, 3> clips;

  // The tile component of a tile: the first one found in it; null for none.
  static TileComponent* of(engine::Node* tile) {
    return tile != nullptr ? tile->componentInChildren<TileComponent>() : nullptr;
  }

  // A tile whose word is found has its button switched off and plays its
  // leaving clip, which hides it at its end; no other clip may cut that short.
  static bool isLeaving(engine::Node& tile);

  // Hides the tile; the tile's clips call it by name.
  void hideAtClipEnd();

 protected:
  void awake() override;
};

}  // namespace wordslice
