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
// Of the calls made every frame (update(), advanceAnimation(), applyLayout())
// a component gets only those its type overrides: a subtree of hundreds of
// components that override none, such as a hidden list of buttons, costs no
// time per frame.
class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component();

  Node& node() const { return *node_; }
  World& world() const;
  Services& services() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, on a node that is active in hierarchy and not being destroyed.
  bool isActiveAndEnabled() const;

  bool awoken() const { return awoken_; }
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

 private:
  friend class Node;
  friend class World;

  // The per-frame calls, as bits.
  enum FrameCall : std::uint8_t { kUpdate = 1, kAnimation = 2, kLayout = 4 };
  // The per-frame calls that T overrides. Where T does not override a call,
  // its name in T is this class's function, reachable from here; an override
  // is either out of reach (declared protected or private in T or a base of
  // T) or of another type (a member of T or of that base).
  template <class T>
  static constexpr std::uint8_t frameCallsOf() {
    std::uint8_t calls = 0;
    if (!requires { requires std::is_same_v<decltype(&T::update), void (Component::*)()>; })
      calls |= kUpdate;
    if (!requires {
          requires std::is_same_v<decltype(&T::advanceAnimation), void (Component::*)(float)>;
        })
      calls |= kAnimation;
    if (!requires { requires std::is_same_v<decltype(&T::applyLayout), void (Component::*)()>; })
      calls |= kLayout;
    return calls;
  }
  bool takes(FrameCall call) const { return (frameCalls_ & call) != 0; }

  Node* node_ = nullptr;
  std::uint8_t frameCalls_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
