/*
 * Looks up the frame colour of the board in play and greys the frames of a list of tiles.
 */
#include "game/tiles/TileBorders.h"

#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/tiles/TileComponent.h"

namespace wordslice {

engine::Color levelBorder() {
  // The index is not checked here, so paletteIndex must already lie within kBorderColors.
  return GameTables::kBorderColors[static_cast<std::size_t>(BoardModel::paletteIndex)];
}

void greyBorders(const std::vector<engine::Handle<engine::Node>>& tiles) {
  for (const auto& tile : tiles) {
    if (TileComponent* c = TileComponent::of(tile.get())) {
      if (engine::Image* border = c->border.get()) border->color = GameTables::kGrayBorder;
    }
  }
}

}  // namespace wordslice
