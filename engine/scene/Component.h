#pragma once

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
class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component();

  Node& node() const { return *node_; }
  World& world() const;
  Services& services() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value) { enabled_ = value; }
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
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
