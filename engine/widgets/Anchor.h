#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// Holds a node to its parent's top or bottom edge, or to both, as the parent
// grows taller than it was built (the canvas takes the screen's aspect, see
// engine/platform/Screen): what was built a distance from an edge stays that
// distance from it, and what lies between both edges grows with the room
// between them. Near the canvas's own edges the safe-area insets count as
// part of the edge (a notch, a home bar). A root that fills the canvas takes
// the screen's height, and so does a node that fills its parent; what they
// hold anchors to the canvas. The anchor sets the vertical placement only,
// and a fill sets only the size, so that code may still move such a node.
class Anchor : public Component {
 public:
  enum class Edge { kTop, kBottom, kBoth, kFill };
  Edge edge = Edge::kTop;
  // As the node was built: its local y, its height and its parent's height
  // (the canvas's, for a root).
  float builtY = 0;
  float builtHeight = 0;
  float builtParentHeight = kCanvasHeight;

  // Whether this node lies over the whole canvas, so that what anchors to it
  // keeps clear of the safe-area insets.
  static bool fillsCanvas(const Node* node);

 protected:
  void applyLayout() override;
};

// Anchors a node as it stands now, in the parent it has now.
Anchor& anchor(Node& node, Anchor::Edge edge);

}  // namespace engine
