/*
 * Lays out in two passes: the first counts the active children to get the rows and, with
 * fitHeight, the node's height; the second gives each active child its cell. Positions are the
 * children's centres, measured from the node's centre with y growing downward.
 */
#include "engine/widgets/GridLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void GridLayout::arrange() {
  Node& self = node();
  const int cols = std::max(1, columns);
  int placed = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (self.child(i).activeSelf()) ++placed;
  }
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (placed + cols - 1) / cols;
  if (fitHeight) {
    const float h = 2 * padding + static_cast<float>(rows) * cellSize +
                    static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    self.setSize({self.size().x, h});
  }
  // Read after the resize above, because the top edge depends on the new height.
  const Vec2 size = self.size();
  const float gridWidth =
      static_cast<float>(cols) * cellSize + static_cast<float>(cols - 1) * spacing.x;
  // Centred rows ignore the padding horizontally.
  const float left = centerRows ? -gridWidth / 2 : -size.x / 2 + padding;
  const float top = -size.y / 2 + padding;
  int k = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Node& child = self.child(i);
    if (!child.activeSelf()) continue;
    const int row = k / cols;
    const int col = k % cols;
    ++k;
    const float x = left + static_cast<float>(col) * (cellSize + spacing.x) + cellSize / 2;
    const float y = top + static_cast<float>(row) * (cellSize + spacing.y) + cellSize / 2;
    child.setLocalPosition({x, y, child.localPosition().z});
    child.setSize({cellSize, cellSize});
  }
}

}  // namespace engine
