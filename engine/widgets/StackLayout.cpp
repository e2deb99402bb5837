/*
 * Moves a cursor along one axis and centres each active child on its own stretch. With fitLength
 * the node is resized first, because the cursor starts from half its length.
 */
#include "engine/widgets/StackLayout.h"

#include "engine/scene/Node.h"

namespace engine {

void StackLayout::arrange() {
  Node& self = node();
  auto along = [this](Vec2 v) { return horizontal ? v.x : v.y; };
  if (fitLength) {
    float length = 2 * padding;
    int placed = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
      if (!self.child(i).activeSelf()) continue;
      // Spacing goes only between children: sizes 10 and 20 with spacing 5 and padding 2 make 4 +
      // 10 + 25 = 39.
      length += along(self.child(i).size()) + (placed++ > 0 ? spacing : 0);
    }
    const Vec2 s = self.size();
    self.setSize(horizontal ? Vec2{length, s.y} : Vec2{s.x, length});
  }
  float cursor = -along(self.size()) / 2 + padding;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Node& child = self.child(i);
    if (!child.activeSelf()) continue;
    const float extent = along(child.size());
    const Vec3 p = child.localPosition();
    const float centre = cursor + extent / 2;
    // The position across the axis is left as the child has it.
    child.setLocalPosition(horizontal ? Vec3{centre, p.y, p.z} : Vec3{p.x, centre, p.z});
    cursor += extent + spacing;
  }
}

}  // namespace engine
