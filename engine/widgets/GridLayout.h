#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Places the active direct children of its node in rows of square cells,
// left to right and top to bottom from the top-left corner. With fitHeight
// the node grows or shrinks to hold every row.
class GridLayout : public Component {
 public:
  float cellSize = 100;
  int columns = 1;
  Vec2 spacing{0, 0};
  float padding = 0;
  bool centerRows = true;  // centre the grid horizontally in the node
  bool fitHeight = true;

  // Places the children now; the layout phase does it every frame.
  void arrange();

 protected:
  void applyLayout() override { arrange(); }
};

}  // namespace engine
