/*
 * Shifts or resizes a node by how much its parent's height differs from the one noted when
 * anchor() was called. Each layout starts from those built values, not from the current placement,
 * so repeated runs do not add up. Local y is measured from the parent's centre and grows
 * downwards: a parent 100 taller has its top edge at a y 50 smaller.
 */
#include "engine/widgets/Anchor.h"

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

// One ancestor without a kFill anchor is enough to answer false; running past the root answers
// true.
bool Anchor::fillsCanvas(const Node* node) {
  for (; node != nullptr; node = node->parent()) {
    const auto* a = node->component<Anchor>();
    if (a == nullptr || a->edge != Edge::kFill) return false;
  }
  return true;
}

void Anchor::applyLayout() {
  Node& self = node();
  const Node* parent = self.parent();
  const Screen& screen = self.world().services().screen();
  const float parentHeight = parent != nullptr ? parent->size().y : screen.canvasHeight;
  const float grown = parentHeight - builtParentHeight;
  const Vec3 at = self.localPosition();
  const Vec2 size = self.size();
  if (edge == Edge::kFill) {
    self.setSize({size.x, builtHeight + grown});
    return;
  }
  const bool insets = parent == nullptr || fillsCanvas(parent);
  const float top = insets ? screen.safeTop : 0;
  const float bottom = insets ? screen.safeBottom : 0;
  float y = builtY;
  switch (edge) {
    case Edge::kTop:
      y = builtY - grown / 2 + top;
      break;
    case Edge::kBottom:
      y = builtY + grown / 2 - bottom;
      break;
    case Edge::kBoth:
      // With insets of 60 above and 20 below, the height loses 80 and the centre moves down 20, so
      // the top edge drops 60 and the bottom edge rises 20.
      y = builtY + (top - bottom) / 2;
      self.setSize({size.x, builtHeight + grown - top - bottom});
      break;
    case Edge::kFill:
      break;
  }
  self.setLocalPosition({at.x, y, at.z});
}

Anchor& anchor(Node& node, Anchor::Edge edge) {
  auto& a = node.addComponent<Anchor>();
  a.edge = edge;
  a.builtY = node.localPosition().y;
  a.builtHeight = node.size().y;
  if (const Node* parent = node.parent()) a.builtParentHeight = parent->size().y;
  return a;
}

}  // namespace engine
