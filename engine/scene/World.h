#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/FrameOutput.h"
#include "engine/scene/Template.h"

namespace engine {

class Node;
class Component;
class Services;
class DrawList;
class World;

// Builds the nodes of one scene with World::createRoot.
using SceneBuilder = std::function<void(World&)>;

// When the world next has something to do if no input comes: at once (in
// the next frame), at a clock time, or never.
struct FrameWake {
  bool nextFrame = false;           // something is due in the next frame
  std::optional<Clock::Micros> at;  // otherwise the earliest deadline, if any
  friend bool operator==(const FrameWake&, const FrameWake&) = default;
};

// The running game world: the root nodes, the registered scenes, the delayed
// routines and the frame loop. Nodes and components reach it through
// node().world().
//
// One frame runs these phases, in this order (World::frame lists them, and
// tests/engine/FrameOrderTest holds them to it):
//   1. readInput: the back key's state for this frame (a full-screen ad that
//      is up takes the key first), then queued taps to their controls
//   2. startNew: start() of active components that have not started
//   3. updateComponents: update() of every active component, in tree order
//   4. deliverAdEvents: the ad network's events reach their listeners, after
//      the updates, so that what a listener changes (a caption, a clip, a
//      window) is animated, laid out and drawn in the same frame
//   5. resumeRoutines: delayed routines that are due, in the order they began
//   6. advanceAnimations: clips advance and fire their clip events
//   7. startNew again: what became active during this frame starts, so that
//      nothing is drawn before it has started
//   8. layOut: grids, scroll views, slider fills; not inside a scroll view
//      that is off the canvas, until it comes back into sight
//   9. the draw list, when a renderer asked for one
//  10. endFrame: destroyed nodes go, then a requested scene loads
// Every walk over the tree first takes a snapshot, so nodes created, moved or
// destroyed during a phase never break it; new components join the next phase
// that walks the tree again.
class World {
 public:
  explicit World(Services& services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Services& services() const { return services_; }
  // The canvas, as tall as the screen's aspect makes it.
  Rect canvasRect() const;

  // --- nodes ---
  Node& createRoot(std::string name);
  std::size_t rootCount() const { return roots_.size(); }
  Node& root(std::size_t index) const { return *roots_.at(index); }
  // A node by a path whose first part names a root: "Canvas/Menu/Play".
  Node* find(std::string_view path) const;
  // The first node of that name anywhere, in tree order.
  Node* findByName(std::string_view name) const;
  // Builds a template under `parent` and wakes its components.
  Node& instantiate(const Template& tmpl, Node& parent);
  // Keeps a node (moved to the root level if needed) alive across scene loads.
  void keepAcrossScenes(Node& node);

  // --- scenes ---
  void addScene(int buildIndex, std::string name, SceneBuilder builder);
  // Requests a load; it takes effect at the end of the frame. Unknown scenes
  // are logged and ignored.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  int activeBuildIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  bool sceneLoadPending() const { return pendingScene_.has_value(); }

  // --- frames ---
  void frame(Clock::Micros delta);
  // A tap on a node's control, dispatched at the start of the next frame: it
  // reaches the node's button or toggle only if the node is active in
  // hierarchy and the control is interactable (see tapsDelivered).
  void queueTap(Node& node);
  // Hit test: the node whose control would take a tap at this canvas point,
  // as the targeting that the input layer hands in finds it (none without).
  Node* controlAt(Vec2 canvasPoint) const;
  // The control that the keyboard's focus is on (engine/input/KeyFocus
  // moves it), which the draw list rings; none once it is gone.
  void setKeyFocus(Node* node);
  Node* keyFocus() const { return keyFocus_.get(); }

  using TapTargeting = std::function<Node*(const World&, Vec2)>;
  void setTapTargeting(TapTargeting targeting) { tapTargeting_ = std::move(targeting); }
  // Number of taps that reached a control in the last frame.
  int tapsDelivered() const { return tapsDelivered_; }

  // Ask for a draw list from every frame on (a renderer does). The draw list
  // is the draw layer's: these three are defined there
  // (engine/draw/WorldDrawList.cpp), and the world's draw phase builds it
  // through FrameOutput.
  void setDrawListWanted(bool wanted);
  const DrawList& drawList() const;
  void buildDrawList();

  Scheduler& scheduler() { return scheduler_; }

  // --- frames on change ---
  // Whether the last frame changed what is drawn: its draw list differs from
  // the one before it (only while draw lists are wanted).
  bool drawListChanged() const { return drawChanged_; }
  // Whether the last frame did anything at all: it changed what is drawn, or
  // a node (placed, sized, scaled, faded, shown, hidden, added, moved or
  // destroyed, since the frame before it), took input, resumed a routine,
  // delivered ad events or loaded a scene.
  bool frameChanged() const { return frameChanged_; }
  // What is due after the last frame without input: a playing clip, a
  // routine waiting on the next frame, a scene load, queued taps, components
  // to start or ad events mean the next frame; else the earliest routine
  // deadline or ad timer.
  FrameWake nextWake() const;
  // Time in which no frame ran because nothing was due (a window slept): the
  // clock moves on by `idle` without a frame, as it would have in frames
  // that changed nothing.
  void passIdleTime(Clock::Micros idle);

  // --- used by Node and Component ---
  bool constructing() const { return constructing_ > 0; }
  void awakenSubtree(Node& node);
  void awakenComponent(Component& component);
  void queueDestroy(Node& node);
  // A node became active: its subtree's components that take activated()
  // hear of it (the modals in it count as opened now).
  void nodeActivated(Node& node);
  // A number that grows with every window opened.
  std::uint64_t countOpening() { return ++openings_; }
  // Nodes call this whenever the tree changes shape: a node added, moved,
  // activated, deactivated or doomed. The phases re-walk only after a change.
  void treeChanged() {
    ++treeVersion_;
    noteChange();
  }
  // Something that can show changed (a node's placement, size, scale or
  // opacity; the tree's shape counts through treeChanged).
  void noteChange() { ++changes_; }
  // A clip is playing in the active tree: the next frame must advance it.
  void noteAnimating() { animating_ = true; }
  std::vector<std::unique_ptr<Node>>& roots() { return roots_; }

 private:
  struct Scene {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  using SceneRequest = std::variant<int, std::string>;

  // The phases of a frame, in frame order.
  void readInput();
  void startNew();
  void updateComponents();
  void deliverAdEvents();
  void resumeRoutines();
  void advanceAnimations();
  void layOut();
  void endFrame();
  void noteWhatChanged();

  bool deliverTap(Node& node);
  void destroyQueued();
  void destroyNow(Node& node);
  void loadPendingScene();
  // The components of the active tree in tree order: all of them, and those
  // that take each per-frame call.
  // A layout with the nearest clipping view its node lies in, if any.
  struct Layout {
    Component* component;
    const Node* view;
  };
  struct Walk {
    std::vector<Component*> all;
    std::vector<Component*> updates;
    std::vector<Component*> animations;
    std::vector<Layout> layouts;
  };
  void collectWalk(Node& node, const Node* view);
  // The walk of the active tree, taken again only if the tree changed. Only
  // the world's phases call it, at their start: they walk it in place.
  const Walk& activeComponents();
  // Still to be called in this phase: enabled, and still in the active tree.
  bool stillActive(const Component& c) const;

  Services& services_;
  Scheduler scheduler_;  // outlives the nodes, whose routines it holds
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Handle<Node>> survivors_;
  std::vector<Handle<Node>> destroyQueue_;
  std::vector<Handle<Node>> tapQueue_;
  std::vector<Scene> scenes_;
  std::optional<SceneRequest> pendingScene_;
  int activeIndex_ = -1;
  std::string activeName_;
  int constructing_ = 0;
  int tapsDelivered_ = 0;
  bool drawListWanted_ = false;
  std::unique_ptr<FrameOutput> drawLists_;  // this frame's and the one before's
  TapTargeting tapTargeting_;
  Handle<Node> keyFocus_;
  std::uint64_t changes_ = 0;
  std::uint64_t changesSeen_ = 0;  // changes_ at the end of the last frame
  bool animating_ = false;
  bool drawChanged_ = false;
  bool frameChanged_ = false;
  std::size_t routinesResumed_ = 0;
  bool adsDue_ = false;
  bool inputSeen_ = false;
  Walk walk_;  // the last snapshot of the active tree
  std::uint64_t treeVersion_ = 1;
  std::uint64_t walkVersion_ = 0;  // the tree version that walk_ shows
  int startsPending_ = 0;          // woken, not yet started
  // The tree version of the last look for components to start: until the
  // tree changes, those still waiting (under inactive nodes) cannot start.
  std::uint64_t startsSought_ = 0;
  std::uint64_t openings_ = 0;
};

}  // namespace engine
