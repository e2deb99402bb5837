/*
 * Turns the value into a fraction of its range and sizes the fill by it at layout.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

float Slider::normalized() const {
  // An empty or reversed range counts as 0, which also avoids dividing by zero.
  if (maxValue <= minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::applyLayout() {
  Node* bar = fill.get();
  if (bar == nullptr) return;
  const Vec2 full = node().size();
  const float width = full.x * normalized();
  bar->setSize({width, full.y});
  // Placed by its centre: a 200 wide slider at 0.25 has a fill 50 wide at x = -75, its left edge
  // at -100.
  bar->setLocalPosition({(width - full.x) / 2, 0, 0});
}

}  // namespace engine
