#include "app/scenes/BoardTiles.h"

#include "app/scenes/SceneKit.h"
#include "app/scenes/Style.h"
#include "engine/widgets/Button.h"
#include "game/lang/GameTables.h"
#include "game/tiles/TileComponent.h"

namespace wordslice::app {
namespace {

using engine::Node;
using T = GameTables;

float side(TileSize size, float small, float normal, float big) {
  switch (size) {
    case TileSize::Small:
      return small;
    case TileSize::Normal:
      return normal;
    case TileSize::Big:
      return big;
  }
  return normal;
}

// What every tile has: the component, a clip player and a button on its root,
// a border and a face.
TileComponent& tileBase(Node& tile, float s, float inset, std::array<std::string, 3> clips) {
  auto& component = tile.addComponent<TileComponent>();
  kit::animated(tile);
  tile.addComponent<engine::Button>();
  Node& border = kit::panel(tile, "Border", {}, {s - 4, s - 4}, T::kGrayBorder, s * 0.2f);
  border.component<engine::Image>()->minimumTouch = {engine::kMinimumTouch, engine::kMinimumTouch};
  Node& face = kit::panel(tile, "Face", {}, {s - inset, s - inset}, style::kWhite, s * 0.16f);
  component.hiddenAtEnd = tile;
  component.border = border.component<engine::Image>();
  component.face = face.component<engine::Image>();
  component.clips = std::move(clips);
  return component;
}

}  // namespace

engine::Template letterTileTemplate(TileSize size) {
  const float s = side(size, 120, 160, 240);
  return [s](Node& parent) -> Node& {
    Node& tile = kit::node(parent, "TextTile", {}, {s, s});
    auto& component =
        tileBase(tile, s, s * 0.12f, {"TextTileAppear", "TextTileSolved", "TextTileShuffle"});
    engine::Text& label =
        kit::label(tile, "Label", "", {}, {s, s}, s * 0.42f, T::kTileTextColor, true);
    component.label = label;
    return tile;
  };
}

engine::Template photoTileTemplate(TileSize size) {
  const float s = side(size, 170, 220, 260);
  return [s](Node& parent) -> Node& {
    Node& tile = kit::node(parent, "PhotoTile", {}, {s, s});
    tileBase(tile, s, s * 0.1f, {"ImageTileAppear", "ImageTileSolved", "ImageTileShuffle"});
    // The tile's first label, which a hint that reveals the word adds after
    // its slices: it holds no text, so the hint shows the word alone.
    kit::label(tile, "Caption", "", {}, {s, s}, s * 0.2f, style::kInk, true).raycastTarget = false;
    const float badge = s * 0.32f;
    Node& inside =
        kit::panel(tile, "ImageInside", {s / 2 - badge * 0.55f, s / 2 - badge * 0.55f, 0},
                   {badge, badge}, style::kInk, badge / 2);
    inside.component<engine::Image>()->raycastTarget = false;
    kit::label(inside, "countWords", "", {}, {badge, badge}, badge * 0.55f, style::kWhite, true);
    return tile;
  };
}

}  // namespace wordslice::app
