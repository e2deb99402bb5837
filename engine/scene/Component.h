#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class Node;
class World;
class Services;
class Routine;

// Base of everything attached to a node. The engine calls, in this order:
// awake() once when the component first belongs to a live, active hierarchy
// (for a scene: all of them before any start), start() once before the first
// update, update() every frame while the component is active and enabled, and
// onDestroy() when its node is destroyed (only if awake() ran).
//
// Of the calls made every frame (update(), advanceAnimation(), applyLayout()),
// and of the hooks of controls and windows (takeTap(), activated()), a
// component gets only those its type overrides: a subtree of hundreds of
// components that override none, such as a hidden list of buttons, costs no
// time per frame.
//
// A component's kind is worked out from its type when it is added
// (Node::addComponent): which of those calls it takes, and what it can be
// looked up as. Every lookup and dispatch on a component's type reads it,
// with no cast that searches: component<T>() finds a component of type T, or
// of a type derived from a base that names itself its kind (`using KindBase =
// Graphic;` in Graphic: component<Graphic>() finds an Image or a Text).
class Component : public Tracked {
 public:
  // What a component is: its type's own tag, with the kind of the base it is
  // also found as (null if none), the engine calls it takes, and whether its
  // node clips what it holds (T::kClipsSubtree, a scroll view).
  struct Kind {
    const Kind* base;
    std::uint8_t calls;
    bool clipsSubtree;
  };

  Component() = default;
  virtual ~Component();

  // Whether this component is a T: of type T, or found as T (see above).
  template <class T>
  bool is() const {
    for (const Kind* k = kind_; k != nullptr; k = k->base) {
      if (k == &kKindOf<T>) return true;
    }
    return false;
  }
  template <class T>
  T* as() {
    return is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    return is<T>() ? static_cast<const T*>(this) : nullptr;
  }

  Node& node() const { return *node_; }
  World& world() const;
  Services& services() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, on a node that is active in hierarchy and not being destroyed.
  bool isActiveAndEnabled() const;

  bool started() const { return started_; }

  // Runs a delayed routine owned by this component; it ends when the
  // component is destroyed or stopAllRoutines() is called.
  void startRoutine(Routine routine);
  void stopAllRoutines();

 protected:
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}

  // Engine phases that widgets take part in; game components leave them alone.
  virtual void advanceAnimation(float /*deltaSeconds*/) {}
  virtual void applyLayout() {}
  // A control (a button, a toggle) takes a tap on its node: true if it acted.
  virtual bool takeTap() { return false; }
  // Its node, or a hidden parent, became active (a window opens).
  virtual void activated() {}

 private:
  friend class Node;
  friend class World;

  // The calls made only to the components that take them, as bits.
  enum Call : std::uint8_t { kUpdate = 1, kAnimation = 2, kLayout = 4, kTap = 8, kActivation = 16 };
  // The calls that T overrides. Where T does not override a call,
  // its name in T is this class's function, reachable from here; an override
  // is either out of reach (declared protected or private in T or a base of
  // T) or of another type (a member of T or of that base).
  template <class T>
  static constexpr std::uint8_t callsOf() {
    std::uint8_t calls = 0;
    if (!requires { requires std::is_same_v<decltype(&T::update), void (Component::*)()>; })
      calls |= kUpdate;
    if (!requires {
          requires std::is_same_v<decltype(&T::advanceAnimation), void (Component::*)(float)>;
        })
      calls |= kAnimation;
    if (!requires { requires std::is_same_v<decltype(&T::applyLayout), void (Component::*)()>; })
      calls |= kLayout;
    if (!requires { requires std::is_same_v<decltype(&T::takeTap), bool (Component::*)()>; })
      calls |= kTap;
    if (!requires { requires std::is_same_v<decltype(&T::activated), void (Component::*)()>; })
      calls |= kActivation;
    return calls;
  }
  // The kind of the base that T is also found as: T::KindBase, when T derives
  // from it rather than being it.
  template <class T>
  static constexpr const Kind* baseKindOf() {
    if constexpr (requires { typename T::KindBase; }) {
      using Base = typename T::KindBase;
      static_assert(std::is_base_of_v<Base, T>, "a kind base is a base of the type");
      if constexpr (!std::is_same_v<Base, T>) return &kKindOf<Base>;
    }
    return nullptr;
  }
  template <class T>
  static constexpr bool clipsSubtreeOf() {
    if constexpr (requires { T::kClipsSubtree; }) return T::kClipsSubtree;
    return false;
  }
  bool takes(Call call) const { return (kind_->calls & call) != 0; }

  Node* node_ = nullptr;
  const Kind* kind_ = nullptr;  // set when it is added to a node
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;

 public:
  // The kind of type T, one per type.
  template <class T>
  static constexpr Kind kKindOf{baseKindOf<T>(), callsOf<T>(), clipsSubtreeOf<T>()};
};

}  // namespace engine
