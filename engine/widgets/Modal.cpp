/*
 * Gathers the open modals by walking the tree from each root, sorts them and tells which one takes
 * input. Each opening draws a number from the world, which settles the order within a layer. The
 * queries walk the tree anew on each call, so they keep no list that could go stale.
 */
#include "engine/widgets/Modal.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An inactive or dying node hides its whole subtree, while a disabled Modal leaves out only itself
// and its children are still searched.
void collectOpen(const Node& node, std::vector<const Node*>& out) {
  if (!node.activeSelf() || node.destroyPending()) return;
  if (const auto* m = node.component<Modal>(); m != nullptr && m->enabled()) out.push_back(&node);
  for (std::size_t i = 0; i < node.childCount(); ++i) collectOpen(node.child(i), out);
}

}  // namespace

void Modal::awake() {
  // A number already given by activated() is kept.
  if (openedAt_ == 0) openedAt_ = world().countOpening();
}

void Modal::activated() { openedAt_ = world().countOpening(); }

std::vector<const Node*> openModals(const World& world) {
  std::vector<const Node*> open;
  for (std::size_t i = 0; i < world.rootCount(); ++i) collectOpen(world.root(i), open);
  sortModals(open);
  return open;
}

void sortModals(std::vector<const Node*>& modals) {
  // Every node passed in must have a Modal, as the pointers are not checked. Full ties stay in
  // tree order.
  std::stable_sort(modals.begin(), modals.end(), [](const Node* a, const Node* b) {
    const Modal& ma = *a->component<Modal>();
    const Modal& mb = *b->component<Modal>();
    if (ma.layer != mb.layer) return ma.layer < mb.layer;
    return ma.openedAt() < mb.openedAt();
  });
}

const Node* topModal(const World& world) {
  const std::vector<const Node*> open = openModals(world);
  return open.empty() ? nullptr : open.back();
}

const Node* modalOf(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (const auto* m = n->component<Modal>(); m != nullptr && m->enabled()) return n;
  }
  return nullptr;
}

bool reachable(const World& world, const Node& node) {
  const Node* top = topModal(world);
  // modalOf stops at the nearest modal, so while a nested modal is topmost, the rest of the modal
  // around it is blocked.
  return top == nullptr || modalOf(node) == top;
}

}  // namespace engine
