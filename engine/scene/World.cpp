/*
 * Runs the world's nodes and components through frames and scene loads. Components are woken once
 * built, started at fixed points in a frame, and told of their destruction before their node is
 * freed. Destroys, scene loads and queued taps are only noted when requested; the frame carries
 * them out at its own points, so the lists a phase walks stay valid. A version number, raised with
 * each change of the tree, tells the phases when their shared snapshot is out of date and whether
 * looking for components to start is worthwhile.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/platform/Services.h"
#include "engine/scene/CanvasReach.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The components of the active, living part of a subtree, pre-order.
void collectActiveIn(Node& node, std::vector<Component*>& out) {
  // Only the node's own flag is tested, so the caller answers for its ancestors. An inactive or
  // doomed node cuts off its whole subtree.
  if (node.destroyPending() || !node.activeSelf()) return;
  for (std::size_t i = 0; i < node.componentCount(); ++i) out.push_back(&node.componentAt(i));
  for (std::size_t i = 0; i < node.childCount(); ++i) collectActiveIn(node.child(i), out);
}

// Every component of a subtree, pre-order, whatever the nodes' state.
void collectAll(Node& node, std::vector<Component*>& out) {
  for (std::size_t i = 0; i < node.componentCount(); ++i) out.push_back(&node.componentAt(i));
  for (std::size_t i = 0; i < node.childCount(); ++i) collectAll(node.child(i), out);
}

// Depth first, a node before its children. Inactive and doomed nodes match too, whereas
// World::find passes over doomed roots.
Node* findByNameIn(Node& node, std::string_view name) {
  if (node.name() == name) return &node;
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    if (Node* found = findByNameIn(node.child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(Services& services) : services_(services) { services_.setWorld(this); }

Rect World::canvasRect() const { return services_.screen().canvas(); }

World::~World() {
  // The list is complete before the first onDestroy(), and the nodes are freed after the last, so
  // a component can still reach the others while it cleans up. Those that were not woken get no
  // call.
  std::vector<Component*> all;
  for (auto& root : roots_) collectAll(*root, all);
  for (Component* c : all) {
    if (c->awoken_) c->onDestroy();
  }
  roots_.clear();
  services_.setWorld(nullptr);
}

// ---------------------------------------------------------------- nodes

Node& World::createRoot(std::string name) {
  roots_.push_back(std::make_unique<Node>(*this, std::move(name)));
  treeChanged();
  return *roots_.back();
}

// "Canvas/Menu/Play" splits into the root "Canvas" and the rest "Menu/Play". If the rest is not
// found there, the next root named "Canvas" is tried. Without a slash, substr(0, npos) takes the
// whole path as the root's name.
Node* World::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != first || root->destroyPending()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::setKeyFocus(Node* node) { keyFocus_ = node; }

Node* World::findByName(std::string_view name) const {
  for (const auto& root : roots_) {
    if (Node* found = findByNameIn(*root, name)) return found;
  }
  return nullptr;
}

Node& World::instantiate(const Template& tmpl, Node& parent) {
  // A depth, not a flag, since templates may instantiate others. The inner call comes back to a
  // depth of 1 and wakes nothing; the outer one reaches 0 and wakes its finished subtree, the
  // inner nodes in it included.
  ++constructing_;
  Node& created = tmpl(parent);
  --constructing_;
  if (!constructing() && created.activeInHierarchy()) awakenSubtree(created);
  return created;
}

void World::keepAcrossScenes(Node& node) {
  if (node.parent() != nullptr) {
    // Read before the node is detached, because the position depends on the parent; setting it
    // again as a root keeps the node where it was on the canvas.
    const Vec3 placed = node.worldPosition();
    roots_.push_back(node.detach());
    treeChanged();
    node.setWorldPosition(placed);
  }
  // Drops the handles of survivors that have since been destroyed; the search after it keeps a
  // second call for the same node from listing it twice.
  std::erase_if(survivors_, [](const Handle<Node>& h) { return h.empty(); });
  if (std::find(survivors_.begin(), survivors_.end(), &node) == survivors_.end()) {
    survivors_.emplace_back(node);
  }
}

void World::awakenComponent(Component& component) {
  if (component.awoken_) return;
  // Set before awake() runs, so that a call that comes back here for the same component returns at
  // once and startsPending_ counts it once.
  component.awoken_ = true;
  ++startsPending_;
  treeChanged();  // a new member of the active tree
  component.awake();
}

void World::awakenSubtree(Node& node) {
  std::vector<Component*> found;
  collectActiveIn(node, found);
  for (Component* c : found) {
    // Tested again for each component, because an awake() earlier in the list may have woken,
    // doomed or deactivated this one.
    if (!c->awoken_ && !c->node().destroyPending() && c->node().activeInHierarchy()) {
      awakenComponent(*c);
    }
  }
}

void World::queueDestroy(Node& node) { destroyQueue_.emplace_back(node); }

void World::nodeActivated(Node& node) {
  if (!node.activeSelf()) return;
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    if (Component& c = node.componentAt(i); c.takes(Component::kActivation)) c.activated();
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) nodeActivated(node.child(i));
}

// ---------------------------------------------------------------- scenes

void World::addScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_.push_back({buildIndex, std::move(name), std::move(builder)});
}

void World::loadScene(int buildIndex) {
  // Checked at the request, since loadPendingScene uses its search result without a test. There is
  // one pending slot: a later valid request in the same frame replaces the earlier.
  const bool known = std::any_of(scenes_.begin(), scenes_.end(),
                                 [&](const Scene& s) { return s.buildIndex == buildIndex; });
  if (!known) {
    services_.log().error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = buildIndex;
}

void World::loadScene(std::string_view name) {
  const bool known =
      std::any_of(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
  if (!known) {
    services_.log().error("no scene named " + std::string(name));
    return;
  }
  pendingScene_ = std::string(name);
}

void World::loadPendingScene() {
  if (!pendingScene_) return;
  const SceneRequest request = *pendingScene_;
  // Cleared before anything is built, so a loadScene() from the new scene's own code stays as a
  // fresh request for the end of the next frame.
  pendingScene_.reset();
  const auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) {
    if (const int* index = std::get_if<int>(&request)) return s.buildIndex == *index;
    return s.name == std::get<std::string>(request);
  });

  std::vector<Handle<Node>> leaving;
  for (auto& root : roots_) {
    const bool survives =
        std::find(survivors_.begin(), survivors_.end(), root.get()) != survivors_.end();
    if (!survives) leaving.emplace_back(*root);
  }
  for (Handle<Node>& node : leaving) {
    if (node) node->destroy();
  }
  // The old scene is gone, its onDestroy() calls made, before the builder creates the first new
  // node.
  destroyQueued();

  activeIndex_ = scene->buildIndex;
  activeName_ = scene->name;
  ++constructing_;
  scene->builder(*this);
  --constructing_;
  // Handles rather than a walk over roots_, because an awake() may add roots and move that
  // vector's storage, or destroy one. Survivors are in the list too, but their woken components
  // are skipped.
  std::vector<Handle<Node>> roots;
  for (auto& root : roots_) roots.emplace_back(*root);
  for (Handle<Node>& root : roots) {
    if (root && root->activeSelf()) awakenSubtree(*root);
  }
  startNew();
}

// ---------------------------------------------------------------- frames

// The active, living part of a subtree, pre-order; `view` is the nearest
// clipping view above `node`. A view's own layouts (the scroll view placing
// its content) count as inside it.
void World::collectWalk(Node& node, const Node* view) {
  if (node.destroyPending() || !node.activeSelf()) return;
  // A pass of its own, ahead of the one below, so that a layout listed before the clipping
  // component on the same node still gets this view. `view` is a copy, so the node's siblings keep
  // the outer one.
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    if (node.componentAt(i).kind_->clipsSubtree) view = &node;
  }
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    Component* c = &node.componentAt(i);
    walk_.all.push_back(c);
    if (c->takes(Component::kUpdate)) walk_.updates.push_back(c);
    if (c->takes(Component::kAnimation)) walk_.animations.push_back(c);
    if (c->takes(Component::kLayout)) walk_.layouts.push_back({c, view});
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) collectWalk(node.child(i), view);
}

const World::Walk& World::activeComponents() {
  // The versions begin at 0 and 1, so the first call walks the tree. Disabled components are
  // listed as well; stillActive leaves them out when their call is due.
  if (walkVersion_ == treeVersion_) return walk_;
  walk_.all.clear();
  walk_.updates.clear();
  walk_.animations.clear();
  walk_.layouts.clear();
  for (const auto& root : roots_) collectWalk(*root, nullptr);
  walkVersion_ = treeVersion_;
  return walk_;
}

bool World::stillActive(const Component& c) const {
  if (!c.enabled_) return false;
  // While the tree keeps the shape of the snapshot, everything in it is active.
  return walkVersion_ == treeVersion_ || c.isActiveAndEnabled();
}

// The frame, phase by phase; World.h says why in this order.
void World::frame(Clock::Micros delta) {
  services_.clock().advance(delta);
  // Cleared for each frame; a clip still playing sets it again through noteAnimating(), and
  // nextWake reads the result.
  animating_ = false;
  readInput();
  startNew();
  updateComponents();
  deliverAdEvents();
  resumeRoutines();
  advanceAnimations();
  startNew();  // what became active during this frame, before it is drawn
  layOut();
  if (drawListWanted_) drawChanged_ = drawLists_->build(*this);
  endFrame();
  noteWhatChanged();
}

// Whatever a frame touched counts, and so does what changed since the frame
// before (a drag between frames scrolls a view).
void World::noteWhatChanged() {
  // With changesSeen_ at 10, a drag between frames makes changes_ 11, and the next frame counts as
  // changed even if its phases alter nothing. drawChanged_ keeps an old value while no draw list
  // is wanted, hence the test before it.
  frameChanged_ = (drawListWanted_ && drawChanged_) || changes_ != changesSeen_ || inputSeen_ ||
                  routinesResumed_ > 0 || adsDue_;
  changesSeen_ = changes_;
}

FrameWake World::nextWake() const {
  FrameWake wake;
  wake.nextFrame = animating_ || pendingScene_.has_value() || !tapQueue_.empty();
  const Clock::Micros now = services_.clock().now();
  const auto deadline = [&](Clock::Micros at) {
    // With now at 100, deadlines of 250 and 180 leave `at` at 180, while one of 100 or less asks
    // for the next frame.
    if (at <= now) {
      wake.nextFrame = true;
    } else if (!wake.at || at < *wake.at) {
      wake.at = at;
    }
  };
  if (const auto routine = scheduler_.nextResume()) deadline(*routine);
  if (const auto ad = services_.ads().nextUpdate(services_.clock().time())) {
    // Compared in seconds, as deliverAdEvents does, so both agree on what is due; a due ad passes
    // as `now`, which means the next frame.
    deadline(*ad <= services_.clock().time() ? now : Clock::fromSeconds(*ad));
  }
  return wake;
}

void World::passIdleTime(Clock::Micros idle) { services_.clock().skip(idle); }

// Each phase walks the snapshot in place. Only the start of a phase takes it
// again (activeComponents), never a call made during the walk, so a call that
// changes the tree leaves the list being walked as it is.
void World::updateComponents() {
  for (Component* c : activeComponents().updates) {
    // A component woken by a start() just before may already be in this walk; its first update()
    // waits until the second startNew has started it.
    if (c->started_ && stillActive(*c)) c->update();
  }
}

void World::deliverAdEvents() {
  const double now = services_.clock().time();
  // Asked before update(), which may move the timer on; noteWhatChanged needs to know whether
  // something was due in this frame.
  const auto due = services_.ads().nextUpdate(now);
  adsDue_ = due && *due <= now;
  services_.ads().update(now);
}

void World::resumeRoutines() {
  routinesResumed_ = scheduler_.resumeDue(services_.clock().now(), services_.clock().frameCount());
}

void World::advanceAnimations() {
  const float dt = services_.clock().deltaTime();
  for (Component* c : activeComponents().animations) {
    // Unlike update(), this does not wait for start().
    if (stillActive(*c)) c->advanceAnimation(dt);
  }
}

// What a view off the canvas holds shows nowhere and takes no tap; it is laid
// out in the frame the view comes back, before that frame is drawn. A view
// is placed by the layouts above it, which come before its own.
void World::layOut() {
  const Node* view = nullptr;
  bool shows = true;
  for (const Layout& layout : activeComponents().layouts) {
    // The canvas test is made only when the view changes from one layout to the next: views A, A,
    // B, A cost three tests. Layouts outside any view always count as showing.
    if (layout.view != view) {
      view = layout.view;
      shows = view == nullptr || clipReachesCanvas(view->canvasRect(), canvasRect());
    }
    if (shows && stillActive(*layout.component)) layout.component->applyLayout();
  }
}

void World::endFrame() {
  destroyQueued();
  loadPendingScene();
}

void World::startNew() {
  if (startsPending_ == 0 || startsSought_ == treeVersion_) return;
  // Noted before the start() calls: if one of them changes the tree from version 7 to 8, the next
  // startNew looks again.
  startsSought_ = treeVersion_;
  const std::vector<Component*> found = activeComponents().all;
  for (Component* c : found) {
    if (c->started_ || !c->awoken_ || !stillActive(*c)) continue;
    c->started_ = true;
    --startsPending_;
    c->start();
  }
}

void World::queueTap(Node& node) { tapQueue_.emplace_back(node); }

void World::readInput() {
  tapsDelivered_ = 0;
  const std::vector<Vec2> points = services_.input().beginFrame();
  // Taken before an ad can swallow the back key, so the key press still counts as input.
  inputSeen_ = !points.empty() || !tapQueue_.empty() || services_.input().backKeyDown();
  if (services_.input().backKeyDown() && services_.ads().takeBackKey()) {
    services_.input().swallowBackKey();
  }
  std::vector<Handle<Node>> nodes;
  // Swapped out first, so a tap queued by a control's response waits for the next frame.
  nodes.swap(tapQueue_);
  for (Handle<Node>& node : nodes) {
    if (node && deliverTap(*node)) ++tapsDelivered_;
  }
  for (Vec2 p : points) {
    if (Node* target = controlAt(p); target != nullptr && deliverTap(*target)) ++tapsDelivered_;
  }
}

bool World::deliverTap(Node& node) {
  if (node.destroyPending() || !node.activeInHierarchy()) return false;
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    Component& c = node.componentAt(i);
    // The first enabled component that takes taps decides: if it refuses, the ones after it are
    // not asked.
    if (c.takes(Component::kTap) && c.enabled()) return c.takeTap();
  }
  return false;
}

Node* World::controlAt(Vec2 canvasPoint) const {
  return tapTargeting_ ? tapTargeting_(*this, canvasPoint) : nullptr;
}

// ---------------------------------------------------------------- destruction

void World::destroyQueued() {
  // An onDestroy() may queue more nodes, so batches are taken until none is left. If a parent and
  // its child are both queued and the parent goes first, the child's handle is empty and it is
  // skipped.
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Node>> batch;
    batch.swap(destroyQueue_);
    for (Handle<Node>& node : batch) {
      if (node) destroyNow(*node);
    }
  }
}

void World::destroyNow(Node& node) {
  std::vector<Component*> dying;
  collectAll(node, dying);
  Handle<Node> alive(node);
  for (Component* c : dying) {
    // Keeps startsPending_ exact; a component that died unstarted would otherwise hold it above
    // zero for good and cost startNew a needless search after every tree change.
    if (c->awoken_ && !c->started_) --startsPending_;
    if (c->awoken_) c->onDestroy();
  }
  // walk_ still points at these components; the new version makes the next phase walk the tree
  // again before using it.
  treeChanged();
  if (alive) alive->detach();  // the returned owner frees the subtree here
}

}  // namespace engine
