#include "game/tiles/TileBorders.h"

#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/tiles/PrefabComponentTiles.h"

namespace wordslice {

engine::Color levelBorder() {
  return GameTables::kBorderColors[static_cast<std::size_t>(BoardModel::colorIndex)];
}

void greyBorders(const std::vector<engine::Handle<engine::Node>>& tiles) {
  for (const auto& tile : tiles) {
    if (PrefabComponentTiles* c = PrefabComponentTiles::of(tile.get())) {
      if (engine::Image* border = c->imBorder.get()) border->color = GameTables::kGrayBorder;
    }
  }
}

}  // namespace wordslice
