/*
 * Moves a focus, stored in the world, over the controls a tap could reach. The list is gathered
 * afresh from the scene for each move, so controls that vanished or got covered drop out. Next and
 * Previous step through it in reading order, while the arrows pick the nearest control by a
 * weighted distance. Pressing queues an ordinary tap at the focused control's middle, which the
 * next frame handles like a finger's.
 */
#include "engine/input/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/HitTest.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

Vec2 middle(const Node& node) {
  const Rect r = node.canvasRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool isControl(const Node& node) {
  const auto* b = node.component<Button>();
  const auto* t = node.component<Toggle>();
  return (b != nullptr && b->enabled()) || (t != nullptr && t->enabled());
}

void collect(const World& world, Node& node, std::vector<Node*>& out) {
  if (!node.activeSelf() || node.destroyPending()) return;
  // The hit test must return this very node: a control whose middle is covered by another, or
  // clipped away, is left out. Its children are visited either way.
  if (isControl(node) && hitTest(world, middle(node)) == &node) out.push_back(&node);
  for (std::size_t i = 0; i < node.childCount(); ++i) collect(world, node.child(i), out);
}

// Whether `to` lies in direction `move` of `from`, and how far it is then
// (the distance across the direction counting double).
float distanceToward(FocusMove move, Vec2 from, Vec2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
  const bool backward = move == FocusMove::Up || move == FocusMove::Left;
  // Moving Right from (100, 100), a control at (160, 130) scores 60 + 2 * 30 = 120 and one at
  // (200, 100) scores 100, so the straight one wins although it is further along.
  const float along = (vertical ? dy : dx) * (backward ? -1.0f : 1.0f);
  const float across = vertical ? dx : dy;
  // Infinity never beats the starting best in moveKeyFocus, so a control beside or behind is not
  // chosen.
  if (along <= 1) return std::numeric_limits<float>::infinity();
  return along + 2 * std::fabs(across);
}

}  // namespace

std::vector<Node*> focusableControls(const World& world) {
  std::vector<Node*> controls;
  for (std::size_t i = 0; i < world.rootCount(); ++i) collect(world, world.root(i), controls);
  // Rows: controls whose middles lie within half the smaller height share one.
  std::stable_sort(controls.begin(), controls.end(), [](const Node* a, const Node* b) {
    const Vec2 ma = middle(*a);
    const Vec2 mb = middle(*b);
    // With heights 40 and 60 the limit is 20: middles at y 100 and 115 share a row and are ordered
    // by x.
    const float row = std::min(a->canvasRect().h, b->canvasRect().h) / 2;
    if (std::fabs(ma.y - mb.y) > row) return ma.y < mb.y;
    return ma.x < mb.x;
  });
  return controls;
}

bool moveKeyFocus(World& world, FocusMove move) {
  const std::vector<Node*> controls = focusableControls(world);
  Node* focused = world.keyFocus();
  const auto at = std::find(controls.begin(), controls.end(), focused);
  if (controls.empty()) {
    world.setKeyFocus(nullptr);
    return false;
  }
  if (at == controls.end()) {  // nothing focused yet, or it went away
    world.setKeyFocus(move == FocusMove::Previous ? controls.back() : controls.front());
    return true;
  }
  if (move == FocusMove::Next || move == FocusMove::Previous) {
    const bool next = move == FocusMove::Next;
    // Checked before stepping, since the iterator must not leave the list; the focus does not wrap
    // round.
    if ((next && at + 1 == controls.end()) || (!next && at == controls.begin())) {
      world.setKeyFocus(nullptr);
      return false;
    }
    world.setKeyFocus(next ? *(at + 1) : *(at - 1));
    return true;
  }
  Node* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Node* c : controls) {
    const float d = distanceToward(move, middle(*focused), middle(*c));
    if (c != focused && d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  // With nothing in that direction the focus stays put, and the key still counts as used.
  if (best != nullptr) world.setKeyFocus(best);
  return true;
}

bool pressKeyFocus(World& world) {
  Node* focused = world.keyFocus();
  // The scene may have changed since the focus was set, so its reach is tested again.
  if (focused == nullptr || hitTest(world, middle(*focused)) != focused) return false;
  world.services().input().queueTap(middle(*focused));
  return true;
}

}  // namespace engine
