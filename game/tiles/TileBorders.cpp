#include "game/tiles/TileBorders.h"

#include "game/boardmodel/BoardModel.h"
#include "game/lang/TranslateVariableText.h"
#include "game/tiles/TileComponent.h"

namespace wordslice {

engine::Color levelBorder() {
  return TranslateVariableText::borderColor[static_cast<std::size_t>(BoardModel::paletteIndex)];
}

void greyBorders(const std::vector<engine::Handle<engine::Node>>& tiles) {
  for (const auto& tile : tiles) {
    if (TileComponent* c = TileComponent::of(tile.get())) {
      if (engine::Image* border = c->border.get())
        border->color = TranslateVariableText::grayBorder;
    }
  }
}

}  // namespace wordslice
