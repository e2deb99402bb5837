#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

// A scene object: a name, an active flag, ordered children that it owns,
// components that it owns, and a rectangle placed by the centre relative to
// the parent's centre. Create nodes with World::createRoot or addChild.
class Node final : public Tracked {
 public:
  Node(World& world, std::string name);
  ~Node();

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- activity ---
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- hierarchy ---
  Node* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Node& child(std::size_t index) const { return *children_.at(index); }
  Node& addChild(std::string name);
  // Moves this node under `newParent` as its last child, keeping the local
  // placement. Refused (returns false) if that would make a cycle.
  bool setParent(Node& newParent);
  std::size_t siblingIndex() const;
  // Moves this node to `index` among its siblings (clamped to the last
  // position); the siblings in between shift by one.
  void setSiblingIndex(std::size_t index);
  // The descendant at a '/'-separated path of child names ("ImageInside/countWords"),
  // the first child of each name; null if there is none. An empty path is this node.
  Node* find(std::string_view path) const;
  bool isDescendantOf(const Node& other) const;

  // --- placement (canvas pixels, y down) ---
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { assign(localPosition_, p); }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { assign(size_, s); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 s) { assign(scale_, s); }
  // An extra displacement that animation tracks write, kept apart from the
  // local position so that layouts and clips do not fight.
  Vec3 animationOffset() const { return animationOffset_; }
  void setAnimationOffset(Vec3 o) { assign(animationOffset_, o); }
  // Multiplies the alpha of everything drawn by this node and its descendants.
  float opacity() const { return opacity_; }
  void setOpacity(float o) { assign(opacity_, o); }

  // The centre in canvas pixels, and the scale accumulated from the root.
  Vec3 canvasCenter() const;
  // The middle of the canvas, where roots are placed from: its height is the
  // screen's.
  Vec3 canvasMiddle() const;
  Vec2 worldScale() const;
  Rect canvasRect() const;
  // The centre in world units (kPixelsPerWorldUnit canvas pixels each), from
  // the middle of the canvas.
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 units);

  // --- components ---
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), Component::kKindOf<T>);
    return ref;
  }
  // The first component of type T on this node (see Component::is).
  template <class T>
  T* component() const {
    for (const auto& c : components_) {
      if (T* t = c->as<T>()) return t;
    }
    return nullptr;
  }
  // The first component of type T on this node, then on its descendants depth
  // first, inactive ones included.
  template <class T>
  T* componentInChildren() const {
    if (T* t = component<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->componentInChildren<T>()) return t;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& componentAt(std::size_t i) const { return *components_.at(i); }

  // --- clip events ---
  // Animation clips call handlers by name on the node they play on.
  void setClipEventHandler(std::string name, std::function<void()> handler);
  // False if no handler has that name.
  bool fireClipEvent(std::string_view name);

  // --- destruction ---
  // Destroys this node and its subtree at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> component, const Component::Kind& kind);
  std::unique_ptr<Node> detach();
  void markDestroyPending();
  // Sets a placement field; a value that differs is a change the world hears of.
  template <class T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    placementChanged();
  }
  void placementChanged();

  World* world_;
  std::string name_;
  bool active_ = true;
  bool destroyPending_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::pair<std::string, std::function<void()>>> clipEventHandlers_;
  Vec3 localPosition_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  Vec3 animationOffset_;
  float opacity_ = 1;
};

}  // namespace engine
