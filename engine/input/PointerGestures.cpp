/*
 * Turns one pointer's press, moves and release into a queued tap or a scroll. A gesture starts
 * undecided and becomes a drag once it passes the threshold, which it then stays until release or
 * cancel. The view to scroll is looked up once, at that moment.
 */
#include "engine/input/PointerGestures.h"

#include <cmath>

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

void scrollWalk(const Node& node, Vec2 p, const Rect& clip, ScrollView*& found) {
  if (!node.activeSelf() || node.destroyPending()) return;
  Rect inner = clip;
  if (auto* view = node.component<ScrollView>(); view != nullptr) {
    inner = clip.intersect(node.canvasRect());
    // Children are walked afterwards and overwrite this, so the innermost view wins.
    if (view->enabled() && inner.contains(p)) found = view;
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) scrollWalk(node.child(i), p, inner, found);
}

}  // namespace

ScrollView* scrollViewAt(const World& world, Vec2 canvasPoint) {
  ScrollView* found = nullptr;
  for (std::size_t i = 0; i < world.rootCount(); ++i) {
    scrollWalk(world.root(i), canvasPoint, world.canvasRect(), found);
  }
  // An open modal blocks the views under it.
  return found != nullptr && reachable(world, found->node()) ? found : nullptr;
}

void PointerGestures::press(Vec2 at) {
  pressed_ = true;
  dragging_ = false;
  start_ = last_ = at;
  scrolled_ = Handle<ScrollView>();
}

void PointerGestures::move(Vec2 to) {
  if (!pressed_) return;
  if (!dragging_) {
    if (std::hypot(to.x - start_.x, to.y - start_.y) <= kDragThreshold) return;
    dragging_ = true;
    // last_ is still the press point here, so no distance is lost: pressed at y 500, a move to 510
    // is ignored, and one to 470 scrolls by 30.
    scrolled_ = scrollViewAt(world_, start_);
  }
  // Content follows the pointer: moving it up scrolls further down.
  if (ScrollView* view = scrolled_.get()) view->scrollBy({last_.x - to.x, last_.y - to.y});
  last_ = to;
}

void PointerGestures::release(Vec2 at) {
  if (!pressed_) return;
  // Run first, so that a release far from the press counts as a drag even if no move came between.
  move(at);
  if (!dragging_) world_.services().input().queueTap(start_);
  cancel();
}

void PointerGestures::cancel() {
  pressed_ = false;
  dragging_ = false;
  scrolled_ = Handle<ScrollView>();
}

void PointerGestures::wheel(Vec2 at, Vec2 delta) {
  if (ScrollView* view = scrollViewAt(world_, at)) view->scrollBy(delta);
}

}  // namespace engine
