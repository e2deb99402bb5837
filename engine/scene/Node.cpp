/*
 * Keeps a tree of nodes: it edits parents and sibling order, finds nodes by path, and works out
 * canvas placement by walking up the parents on each request, with nothing cached. Edits to the
 * tree's structure report to the world through treeChanged(). Steps that can make components live
 * (activation, a new parent, an attached component) awaken them only once the hierarchy is active
 * and the world is no longer constructing. Destruction first marks the subtree, then queues its
 * top node with the world.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace engine {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

// Children go before components, so that a component's onDestroy has run for
// the whole subtree (World::destroyNow) before anything is freed.
Node::~Node() {
  children_.clear();
  components_.clear();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (!n->active_) return false;
  }
  return true;
}

void Node::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  world_->treeChanged();
  // Told even while constructing or under a hidden parent; only the awakening below depends on
  // those.
  if (active) world_->nodeActivated(*this);
  if (active && !world_->constructing() && activeInHierarchy()) world_->awakenSubtree(*this);
}

Node& Node::addChild(std::string name) {
  auto child = std::make_unique<Node>(*world_, std::move(name));
  child->parent_ = this;
  // Taken before the move; it stays valid when the list grows, since the list holds pointers and
  // the node itself does not move.
  Node& ref = *child;
  children_.push_back(std::move(child));
  world_->treeChanged();
  return ref;
}

bool Node::isDescendantOf(const Node& other) const {
  for (const Node* n = parent_; n != nullptr; n = n->parent_) {
    if (n == &other) return true;
  }
  return false;
}

// The node must be in its parent's list, or among the roots when it has no parent. The caller
// receives ownership: dropping the result frees the whole subtree.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_ == nullptr ? world_->roots() : parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

bool Node::setParent(Node& newParent) {
  // A node put under itself or its own descendant would form a loop, and the walks up the parents
  // would never end.
  if (&newParent == this || newParent.isDescendantOf(*this)) return false;
  // Read before detach() clears the parent, so that only a move from inactive to active awakens
  // the subtree. The local position is kept, so the node may shift on the canvas.
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<Node> self = detach();
  self->parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  world_->treeChanged();
  if (!wasActive && activeInHierarchy() && !world_->constructing()) world_->awakenSubtree(*this);
  return true;
}

std::size_t Node::siblingIndex() const {
  const auto& siblings = parent_ == nullptr ? world_->roots() : parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::setSiblingIndex(std::size_t index) {
  auto& siblings = parent_ == nullptr ? world_->roots() : parent_->children_;
  const std::size_t from = siblingIndex();
  // An index past the end means the last place.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from != to) world_->treeChanged();
  if (from < to) {
    // Moving B from 1 to 3 in A B C D rotates B C D by one, giving A C D B; the others keep their
    // order. The branch below does the reverse: D from 3 to 1 gives A D B C.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

Node* Node::find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this node. Among
    // children of the same name the first wins, active or not.
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

Vec2 Node::worldScale() const {
  Vec2 s = scale_;
  for (const Node* n = parent_; n != nullptr; n = n->parent_) {
    s.x *= n->scale_.x;
    s.y *= n->scale_.y;
  }
  return s;
}

Vec3 Node::canvasCenter() const {
  const Vec3 own = localPosition_ + animationOffset_;
  if (parent_ == nullptr) return canvasMiddle() + own;
  const Vec3 origin = parent_->canvasCenter();
  const Vec2 s = parent_->worldScale();
  // The parent's scales stretch the offset, but not its depth, and the node's own scale plays no
  // part: a parent centred at x 100 with scale 2 puts a child at x 10 on 120.
  return {origin.x + own.x * s.x, origin.y + own.y * s.y, origin.z + own.z};
}

Rect Node::canvasRect() const {
  const Vec3 c = canvasCenter();
  const Vec2 s = worldScale();
  const float w = size_.x * s.x;
  const float h = size_.y * s.y;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Vec3 Node::canvasMiddle() const {
  return {kCanvasWidth / 2, world_->services().screen().canvasHeight / 2, 0};
}

Vec3 Node::worldPosition() const { return (canvasCenter() - canvasMiddle()) / kPixelsPerWorldUnit; }

void Node::setWorldPosition(Vec3 units) {
  const Vec3 target = units * kPixelsPerWorldUnit + canvasMiddle();
  Vec3 origin = canvasMiddle();
  Vec2 s{1, 1};
  if (parent_ != nullptr) {
    origin = parent_->canvasCenter();
    s = parent_->worldScale();
  }
  const Vec3 d = target - origin;
  // Inverts canvasCenter(), which adds the animation offset back: target 120, origin 100, scale 2
  // and offset 3 store 7. On an axis with zero scale no local value could reach the target, so 0
  // stands in for the division.
  setLocalPosition(Vec3{s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, d.z} -
                   animationOffset_);
}

void Node::placementChanged() { world_->noteChange(); }

void Node::attach(std::unique_ptr<Component> component, const Component::Kind& kind) {
  // Node and kind are set before any awakening, since the component's node() and type lookups read
  // them.
  component->node_ = this;
  component->kind_ = &kind;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->treeChanged();
  if (!world_->constructing() && activeInHierarchy() && !destroyPending_) {
    world_->awakenComponent(ref);
  }
}

void Node::setClipEventHandler(std::string name, std::function<void()> handler) {
  for (auto& [n, h] : clipEventHandlers_) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  clipEventHandlers_.emplace_back(std::move(name), std::move(handler));
}

bool Node::fireClipEvent(std::string_view name) {
  for (auto& [n, h] : clipEventHandlers_) {
    if (n == name) {
      auto handler = h;  // the handler may replace itself
      handler();
      // Leaves at once, so the loop never touches the list after a handler that may have changed
      // it.
      return true;
    }
  }
  return false;
}

void Node::destroy() {
  if (destroyPending_) return;
  // Marks the descendants too, so a later destroy() on one of them returns early and is not queued
  // separately.
  markDestroyPending();
  world_->treeChanged();
  world_->queueDestroy(*this);
}

void Node::markDestroyPending() {
  destroyPending_ = true;
  for (auto& child : children_) child->markDestroyPending();
}

}  // namespace engine
