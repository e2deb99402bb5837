#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/StackLayout.h"

namespace engine {

void ScrollView::scrollBy(Vec2 delta) { scrollTo({offset_.x + delta.x, offset_.y + delta.y}); }

void ScrollView::scrollTo(Vec2 o) { offset_ = clamped(o); }

Vec2 ScrollView::clamped(Vec2 o) const {
  const Node* c = content.get();
  if (c == nullptr) return {};
  const Vec2 view = node().size();
  const Vec2 extent = c->size();
  const float maxX = std::max(0.0f, extent.x - view.x);
  const float maxY = std::max(0.0f, extent.y - view.y);
  return {horizontal ? std::clamp(o.x, 0.0f, maxX) : 0, vertical ? std::clamp(o.y, 0.0f, maxY) : 0};
}

// Pins the content's top-left corner to the viewport's, moved by the offset.
void ScrollView::applyLayout() {
  Node* c = content.get();
  if (c == nullptr) return;
  if (auto* grid = c->component<GridLayout>()) grid->arrange();  // its extent first
  if (auto* stack = c->component<StackLayout>()) stack->arrange();
  offset_ = clamped(offset_);
  const Vec2 view = node().size();
  const Vec2 extent = c->size();
  const float x = horizontal ? -view.x / 2 + extent.x / 2 - offset_.x : c->localPosition().x;
  const float y = vertical ? -view.y / 2 + extent.y / 2 - offset_.y : c->localPosition().y;
  c->setLocalPosition({x, y, c->localPosition().z});
}

}  // namespace engine
