#include "engine/widgets/StackLayout.h"

#include "engine/scene/Node.h"

namespace engine {

void StackLayout::applyLayout() {
  Node& self = node();
  float y = -self.size().y / 2 + padding;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Node& child = self.child(i);
    if (!child.activeSelf()) continue;
    const float h = child.size().y;
    child.setLocalPosition({child.localPosition().x, y + h / 2, child.localPosition().z});
    y += h + spacing;
  }
}

}  // namespace engine
