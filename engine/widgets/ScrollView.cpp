/*
 * Keeps a scroll offset within the part of the content that overhangs the view, and places the
 * content and its cues by it. Scrolling only stores the clamped offset; the nodes move in
 * applyLayout, which arranges the content first, because its size sets the limits for everything
 * after.
 */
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
  // Without content the offset falls back to zero.
  if (c == nullptr) return {};
  const Vec2 view = node().size();
  const Vec2 extent = c->size();
  const float maxX = std::max(0.0f, extent.x - view.x);
  const float maxY = std::max(0.0f, extent.y - view.y);
  // Content 1500 tall in a view of 1000 scrolls from 0 to 500; content that fits stays at 0.
  return {horizontal ? std::clamp(o.x, 0.0f, maxX) : 0, vertical ? std::clamp(o.y, 0.0f, maxY) : 0};
}

// Pins the content's top-left corner to the viewport's, moved by the offset.
void ScrollView::applyLayout() {
  Node* c = content.get();
  if (c == nullptr) return;
  if (auto* grid = c->component<GridLayout>()) grid->arrange();  // its extent first
  if (auto* stack = c->component<StackLayout>()) stack->arrange();
  // The content or the view may have changed size since the offset was stored.
  offset_ = clamped(offset_);
  const Vec2 view = node().size();
  const Vec2 extent = c->size();
  // Positions are between centres, so half of each size brings the edges together. An axis that
  // does not scroll keeps the content's own position.
  const float x = horizontal ? -view.x / 2 + extent.x / 2 - offset_.x : c->localPosition().x;
  const float y = vertical ? -view.y / 2 + extent.y / 2 - offset_.y : c->localPosition().y;
  c->setLocalPosition({x, y, c->localPosition().z});
  placeCues(view, extent);
}

void ScrollView::placeCues(Vec2 view, Vec2 extent) {
  const float maxY = vertical ? std::max(0.0f, extent.y - view.y) : 0;
  // An overhang of half a pixel or less counts as none, which also keeps maxY and extent.y above
  // zero in the divisions below.
  const bool scrolls = maxY > 0.5f;
  if (Node* t = thumb.get()) {
    if (t->activeSelf() != scrolls) t->setActive(scrolls);
    if (scrolls) {
      // A view of 600 over content of 1800 gives a thumb of 200 with 400 to travel; at offset 600
      // of 1200 it sits 200 below the top. Travel uses the height after the minimum, so the thumb
      // still ends at the bottom edge.
      const float h = std::max(kMinThumb, view.y * view.y / extent.y);
      const float travel = view.y - h;
      const float w = t->size().x;
      t->setSize({w, h});
      t->setLocalPosition(
          {view.x / 2 - w / 2 - kThumbInset, -view.y / 2 + h / 2 + travel * offset_.y / maxY, 0});
    }
  }
  // The marks keep to the view's edges, which may move as it grows.
  const auto show = [&view](const Handle<Node>& mark, bool shown, float edge) {
    Node* m = mark.get();
    if (m == nullptr) return;
    if (m->activeSelf() != shown) m->setActive(shown);
    const Vec3 at = m->localPosition();
    // An edge of -1 is the top and 1 the bottom; taking off half the mark's height keeps it inside
    // the view.
    m->setLocalPosition({at.x, edge * (view.y / 2 - m->size().y / 2), at.z});
  };
  show(moreAbove, scrolls && offset_.y > 0.5f, -1);
  show(moreBelow, scrolls && offset_.y < maxY - 0.5f, 1);
}

}  // namespace engine
