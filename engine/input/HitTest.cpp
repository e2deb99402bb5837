/*
 * Finds the node that answers a tap in two steps. First a walk in tree order, parents before
 * children, remembers the last raycast target under the point, which is the topmost one. Then a
 * climb through its ancestors stops at the first enabled button or toggle. An open modal replaces
 * the roots as the start of the walk.
 */
#include "engine/input/HitTest.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

bool isDrawn(const Node& node) { return node.activeSelf() && !node.destroyPending(); }

bool isModal(const Node& node) {
  const auto* m = node.component<Modal>();
  return m != nullptr && m->enabled();
}

// The scroll view's enabled state is not asked: a disabled one still clips.
bool clips(const Node& node) { return node.component<ScrollView>() != nullptr; }

// A modal (other than the one walked) is left for its own turn.
void hitWalk(const Node& node, Vec2 p, const Rect& clip, const Node*& hit, const Node* layer) {
  if (!isDrawn(node) || (&node != layer && isModal(node))) return;
  const Rect rect = node.canvasRect();
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const auto* g = node.componentAt(i).as<Graphic>();
    if (g != nullptr && g->enabled() && g->raycastTarget && clip.contains(p) &&
        g->touchRect(rect).contains(p)) {
      // No early return: later components and children overwrite earlier hits.
      hit = &node;
    }
  }
  // Only the children are cut to the scroll view's rectangle; the node's own graphics were tested
  // against the clip it inherited.
  const Rect inner = clips(node) ? clip.intersect(rect) : clip;
  for (std::size_t i = 0; i < node.childCount(); ++i) hitWalk(node.child(i), p, inner, hit, layer);
}

}  // namespace

Node* hitTest(const World& world, Vec2 canvasPoint) {
  const Node* hit = nullptr;
  if (const Node* top = topModal(world)) {  // nothing under it takes a tap
    const Rect clip = inheritedClip(*top);
    hitWalk(*top, canvasPoint, clip, hit, top);
  } else {
    for (std::size_t i = 0; i < world.rootCount(); ++i)
      hitWalk(world.root(i), canvasPoint, world.canvasRect(), hit, nullptr);
  }
  for (const Node* n = hit; n != nullptr; n = n->parent()) {
    if (const auto* b = n->component<Button>(); b != nullptr && b->enabled()) {
      // A button that refuses the tap ends the search, so the tap does not pass to a control
      // further up.
      return b->hearsTaps() ? const_cast<Node*>(n) : nullptr;
    }
    if (const auto* t = n->component<Toggle>(); t != nullptr && t->enabled()) {
      return t->interactable ? const_cast<Node*>(n) : nullptr;
    }
  }
  return nullptr;
}

}  // namespace engine
