#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// Places the active direct children of its node in rows of square cells,
// left to right and top to bottom from the top-left corner. With fitHeight
// the node grows or shrinks to hold every row.
//
// With glideSeconds above 0, a child whose cell changes because the children
// changed (one hidden, shown, added, removed or moved to another position)
// glides from where it is drawn to its new cell, easing in and out over that
// time on the world's clock, so a headless run places it the same in every
// run. A child new to the grid, and every child when the cells themselves
// change (their size or spacing, the columns, the padding, the node's
// width), is placed at once. Hit testing reads the node's placement, so a tap
// reaches a child where it is drawn, also on its way.
class GridLayout : public Component {
 public:
  float cellSize = 100;
  int columns = 1;
  Vec2 spacing{0, 0};
  float padding = 0;
  bool centerRows = true;  // centre the grid horizontally in the node
  bool fitHeight = true;
  float glideSeconds = 0;

  // Places the children now; the layout phase does it every frame. Placing
  // twice in a frame places the same.
  void arrange();
  // Whether a child is still on its way to its cell.
  bool gliding() const { return gliding_; }

 protected:
  void applyLayout() override { arrange(); }

 private:
  // What the cells are: a change places every child at once.
  struct Cells {
    float cellSize;
    int columns;
    Vec2 spacing;
    float padding;
    bool centerRows;
    float width;
    friend bool operator==(const Cells&, const Cells&) = default;
  };
  // A child's way to its cell, measured from the node's centre across and
  // from its top edge down, so that a node that grows by a row moves no
  // child that keeps its cell.
  struct Glide {
    Handle<Node> child;
    Vec2 from;
    Vec2 to;
    Clock::Micros start = 0;
  };
  Vec2 along(const Glide& glide, Clock::Micros now) const;
  // The glide of the k-th active child as the last arrange placed it: at
  // place k while the children stay as they were, else found by its node.
  const Glide* lastGlideOf(const Node& child, std::size_t k);

  // The active children's glides in the order of the last arrange, and the
  // room the next one is built in.
  std::vector<Glide> glides_;
  std::vector<Glide> nextGlides_;
  std::unordered_map<const Node*, std::size_t> lastPlaces_;  // filled only when the order changed
  bool placesFound_ = false;
  std::optional<Cells> cells_;
  bool gliding_ = false;
};

}  // namespace engine
