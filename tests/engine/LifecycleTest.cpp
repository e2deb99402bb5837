/*
 * Checks when components awake, start, update and are destroyed, and what becomes of handles and
 * listeners as nodes go. Most tests attach probes that write each call into the fixture's journal,
 * then compare the journal after a known number of frames, clearing it between steps to look at
 * one step alone. Small components local to a test change the tree from inside an update or count
 * their calls. The order of entries matters as much as their presence, because calls follow the
 * order of the tree.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;
using Journal = std::vector<std::string>;

TEST_F(EngineTest, AWholeSceneAwakesBeforeAnythingStartsAndStartsBeforeItsFirstUpdate) {
  // The builder only describes the scene. Both awakes come before the first start, so a
  // component's start can count on its neighbours being awake. The hidden node's probe gets
  // neither call.
  world().addScene(0, "probe", [&](engine::World& w) {
    Node& root = w.createRoot("root");
    root.addComponent<Probe>(journal, "a");
    root.addChild("child").addComponent<Probe>(journal, "b");
    Node& hidden = root.addChild("hidden");
    hidden.setActive(false);
    hidden.addComponent<Probe>(journal, "h");
  });
  world().loadScene(0);
  frames(1);  // the load takes effect at the end of this frame
  EXPECT_EQ(journal, (Journal{"a.awake", "b.awake", "a.start", "b.start"}));

  journal.clear();
  frames(1);
  EXPECT_EQ(journal, (Journal{"a.update", "b.update"}));

  journal.clear();
  world().find("root/hidden")->setActive(true);  // wakes at once, starts next frame
  EXPECT_EQ(journal, (Journal{"h.awake"}));
  // The new probe's start comes ahead of all updates of the frame, even those of nodes before it
  // in the tree, so it can join in that frame's updates.
  frames(1);
  EXPECT_EQ(journal, (Journal{"h.awake", "h.start", "a.update", "b.update", "h.update"}));
}

TEST_F(EngineTest, ComponentsCreatedDuringAnUpdateStartBeforeTheFrameIsDrawn) {
  class Spawner : public engine::Component {
   public:
    explicit Spawner(Journal& j) : journal(j) {}
    Journal& journal;

   protected:
    void update() override {
      // The check on the child count keeps this to one spawn however many frames run. The probe
      // awakes as it is added and starts in the same frame, but its first update waits for the
      // next one.
      if (node().childCount() == 0) node().addChild("spawned").addComponent<Probe>(journal, "s");
    }
  };
  world().createRoot("root").addComponent<Spawner>(journal);
  frames(1);
  EXPECT_EQ(journal, (Journal{"s.awake", "s.start"}));
  frames(1);
  EXPECT_EQ(journal, (Journal{"s.awake", "s.start", "s.update"}));
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Node& root = world().createRoot("root");
  Node& tile = root.addChild("tile");
  auto& probe = tile.addComponent<Probe>(journal, "t");
  engine::Handle<Node> tileHandle(tile);
  engine::Handle<Probe> probeHandle(probe);
  // Gives the probe its one update before the destruction is asked for, so that the count of 1
  // below shows that the second frame added none.
  frames(1);

  tile.destroy();
  EXPECT_EQ(root.childCount(), 1u);  // still there until the frame ends
  EXPECT_TRUE(tileHandle);
  frames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "t.update"), 1)
      << "no update once destruction is pending";
  EXPECT_EQ(root.childCount(), 0u);
  EXPECT_FALSE(tileHandle);
  EXPECT_FALSE(probeHandle);
  EXPECT_EQ(journal.back(), "t.destroy");
}

TEST_F(EngineTest, TreeChangesDuringAnUpdateDoNotBreakTheWalk) {
  // In its first update the first component moves the last sibling to the
  // front and destroys the one after itself.
  class Shuffler : public engine::Component {
   protected:
    void update() override {
      if (done_) return;
      done_ = true;
      Node& parent = *node().parent();
      // The children s, p1, p2, p3 become p3, s, p1, p2, so index 2 is now p1. The frame under way
      // still goes by the old order: p1 is skipped as it is about to be destroyed, then p2 and p3
      // update once each. p3 is not missed, although it moved to a place already passed.
      parent.child(parent.childCount() - 1).setSiblingIndex(0);
      parent.child(2).destroy();
    }

   private:
    bool done_ = false;
  };
  Node& root = world().createRoot("root");
  root.addChild("s").addComponent<Shuffler>();
  for (const char* n : {"p1", "p2", "p3"}) root.addChild(n).addComponent<Probe>(journal, n);
  // Drops the awake entries, which were written as the probes were added.
  journal.clear();
  frames(1);
  EXPECT_EQ(journal,
            (Journal{"p1.start", "p2.start", "p3.start", "p2.update", "p3.update", "p1.destroy"}));
  journal.clear();
  frames(1);
  EXPECT_EQ(journal, (Journal{"p3.update", "p2.update"}));  // the new order
}

TEST_F(EngineTest, ATemplateKeepsItsPlacementAndWakesOnlyOnceItIsWhole) {
  // The parent's awake looks for the child that the template adds after it.
  class Parent : public engine::Component {
   public:
    bool sawChild = false;

   protected:
    void awake() override { sawChild = node().find("label") != nullptr; }
  };
  const engine::Template tile = [](Node& parent) -> Node& {
    Node& root = parent.addChild("tile");
    root.setLocalPosition({10, 20, 0});
    // Added before the label on purpose. If the component awoke right here it would find no child,
    // so awaking has to wait until the template has returned.
    root.addComponent<Parent>();
    root.addChild("label");
    return root;
  };
  Node& grid = world().createRoot("grid");
  grid.setLocalPosition({500, 500, 0});
  // The position set by the template is local and must survive being placed under the grid: it
  // stays (10, 20, 0) and does not take in the grid's own 500.
  Node& made = world().instantiate(tile, grid);
  EXPECT_EQ(made.parent(), &grid);
  EXPECT_EQ(made.localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_TRUE(made.component<Parent>()->sawChild);
}

TEST_F(EngineTest, AListenerWithAnOwnerFallsSilentWhenTheOwnerGoes) {
  engine::Event<int> event;
  int heard = 0;
  Node& owner = world().createRoot("owner");
  // The first call adds 1 from this listener and 10 from the one without an owner. After the owner
  // is gone the second call adds only 10, which makes 21. The frame in between is needed because
  // destruction waits for its end.
  event.add(owner, [&](int v) { heard += v; });
  event.add([&](int v) { heard += 10 * v; });
  event.invoke(1);
  owner.destroy();
  frames(1);
  event.invoke(1);
  EXPECT_EQ(heard, 21);
}

// Whatever way a type declares its per-frame calls, it gets those it
// overrides; a type that overrides none is left out of them.
TEST_F(EngineTest, EachComponentGetsThePerFrameCallsItsTypeOverrides) {
  struct Counts {
    int updates = 0, animations = 0, layouts = 0;
  };
  class Private : public engine::Component {
   public:
    explicit Private(Counts& c) : counts(c) {}
    Counts& counts;

   private:
    // Access is checked where a virtual call is written, against the base type, so a private
    // override is reached like any other. Finding out which calls a type overrides must work for
    // private ones too.
    void update() override { ++counts.updates; }
  };
  class Public : public engine::Component {
   public:
    explicit Public(Counts& c) : counts(c) {}
    Counts& counts;
    void applyLayout() override { ++counts.layouts; }
  };
  class Protected : public engine::Component {
   public:
    explicit Protected(Counts& c) : counts(c) {}
    Counts& counts;

   protected:
    void advanceAnimation(float /*deltaSeconds*/) override { ++counts.animations; }
  };
  // Declares no per-frame call itself and has to receive the one it inherits. Looking only at what
  // the type itself declares would miss it.
  class Inherited : public Protected {
   public:
    using Protected::Protected;
  };
  class Plain : public engine::Component {};
  Counts priv, pub, prot, inherited;
  Node& root = world().createRoot("root");
  root.addComponent<Private>(priv);
  root.addComponent<Public>(pub);
  root.addComponent<Protected>(prot);
  root.addChild("child").addComponent<Inherited>(inherited);
  root.addComponent<Plain>();
  // Three frames give three calls, so a component added between frames starts and gets its first
  // calls within the same frame.
  frames(3);
  EXPECT_EQ(priv.updates, 3);
  EXPECT_EQ(pub.layouts, 3);
  EXPECT_EQ(prot.animations, 3);
  EXPECT_EQ(inherited.animations, 3);
}

// A component that could not start (its node hidden, or it switched off)
// starts in the frame it can, before its first update.
TEST_F(EngineTest, AComponentThatWaitedToStartStartsWhenItComesOn) {
  Node& root = world().createRoot("root");
  Node& hidden = root.addChild("hidden");
  auto& waits = hidden.addChild("waits").addComponent<Probe>(journal, "waits");
  // Hidden after the probe was added but before a frame ran, so the probe has awoken and not
  // started. The disabled one is in the same state for another reason, and three frames move
  // neither of them on.
  hidden.setActive(false);
  auto& off = root.addChild("off").addComponent<Probe>(journal, "off");
  off.setEnabled(false);
  frames(3);
  EXPECT_EQ(journal, (Journal{"waits.awake", "off.awake"}));
  journal.clear();
  off.setEnabled(true);
  frames(1);
  // The waiting probe starts without awaking a second time, since it already did when it was
  // added. It updates in the same frame, which is the single update counted at the end.
  hidden.setActive(true);
  frames(1);
  // Tree order: the hidden node's component comes first.
  EXPECT_EQ(journal,
            (Journal{"off.start", "off.update", "waits.start", "waits.update", "off.update"}));
  EXPECT_EQ(waits.updates, 1);
}

}  // namespace
}  // namespace engine_test
