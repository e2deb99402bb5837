/*
 * Picks the level's border colour by the board's shared colorIndex and turns whole lists of tiles
 * grey.
 */
#include "game/board/TileBorders.h"

#include "game/board/MAINCreatorTiles.h"
#include "game/board/PrefabComponentTiles.h"
#include "game/lang/TranslateVariableText.h"

namespace wordslice {

engine::Color levelBorder() {
  // The index is drawn from the size of the color table, so borderColor needs at least as many
  // entries.
  return TranslateVariableText::borderColor[static_cast<std::size_t>(MAINCreatorTiles::colorIndex)];
}

void greyBorders(const std::vector<engine::Handle<engine::Node>>& tiles) {
  for (const auto& tile : tiles) {
    if (PrefabComponentTiles* c = PrefabComponentTiles::of(tile.get())) {
      if (engine::Image* border = c->imBorder.get())
        border->color = TranslateVariableText::grayBorder;
    }
  }
}

}  // namespace wordslice
