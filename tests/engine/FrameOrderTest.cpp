/*
 * Pins down the order of the phases within one frame. Callbacks and small probe components append
 * a word to one shared list as their phase reaches them, and the test compares the whole list
 * after a single frame. Setup runs one frame first, so that of the components only the probe and
 * its late child still have to start in the measured one. The draw list is read as well, since
 * drawing leaves no word in the list: its place shows in which labels it holds.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/draw/DrawList.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

// Notes each phase of the frame it takes part in.
class PhaseProbe : public engine::Component {
 public:
  // Set from outside after the component is added, and used by the hooks without a check, so it
  // must be set before the first frame runs.
  std::vector<std::string>* order = nullptr;
  std::string name;
  std::function<void()> onUpdate;
  std::function<void()> onStart;

  // Runs up to the wait when it is started, so the word is written only when the routine phase of
  // the next frame resumes it.
  engine::Routine nextFrameNote() {
    co_await engine::nextFrame();
    order->push_back("routine");
  }

 protected:
  void start() override {
    order->push_back(name + " start");
    if (onStart) onStart();
  }
  void update() override {
    order->push_back(name + " update");
    if (onUpdate) onUpdate();
  }
  void applyLayout() override { order->push_back(name + " layout"); }
};

// Notes its destruction and nothing else, so the doomed node adds a single word to the list.
class Farewell : public engine::Component {
 public:
  std::vector<std::string>* order = nullptr;

 protected:
  void onDestroy() override { order->push_back("destroyed"); }
};

engine::Text& label(Node& node, std::string text) {
  node.setSize({400, 100});
  auto& t = node.addComponent<engine::Text>();
  t.text = std::move(text);
  return t;
}

bool drawn(const engine::DrawList& list, const std::string& text) {
  for (const auto& command : list.commands()) {
    const auto* run = std::get_if<engine::TextRun>(&command);
    if (run != nullptr && run->text == text) return true;
  }
  return false;
}

// One frame with something for every phase: a tap, a component that has not
// started, an ad event, a routine, a clip event, a node activated during the
// update, a destruction and a scene load. The order they are heard in is the
// frame order of World.h.
TEST_F(EngineTest, OneFrameRunsItsPhasesInTheOrderWorldWritesDown) {
  std::vector<std::string> order;
  world().addScene(7, "next", [&order](engine::World& w) {
    order.push_back("scene loads");
    label(w.createRoot("next"), "next scene");
  });

  Node& button = world().createRoot("button");
  button.addComponent<engine::Button>().onClick.add([&order] { order.push_back("tap"); });
  Node& animated = world().createRoot("animated");
  auto clips = std::make_shared<engine::ClipLibrary>();
  // The clip moves nothing. Its event at 0.05 s lies within the first frame of 0.1 s, and its
  // length of 1 s keeps the end of the clip out of the measured frame.
  clips->add(engine::Clip{"blink", 1, false, {}, {{0.05f, "Blink"}}});
  auto& anim = animated.addComponent<engine::Animation>();
  anim.library = clips;
  animated.setClipEventHandler("Blink", [&order] { order.push_back("clip event"); });
  Node& doomed = world().createRoot("doomed");
  doomed.addComponent<Farewell>().order = &order;
  frames(1);  // all of it started

  Node& probeNode = world().createRoot("probe");
  auto& probe = probeNode.addComponent<PhaseProbe>();
  probe.order = &order;
  probe.name = "probe";
  Node& late = probeNode.addChild("late");
  // Switched off before it gets its component, so the late probe cannot start with the others and
  // has to wait for the update below to turn it on.
  late.setActive(false);
  auto& lateProbe = late.addComponent<PhaseProbe>();
  lateProbe.order = &order;
  lateProbe.name = "late";
  engine::Text& lateLabel = label(late, "");
  lateProbe.onStart = [&lateLabel] { lateLabel.text = "late started"; };
  // Three requests from one update, each heard at a different later point: the child starts after
  // the clip event, the node goes after layout, and the scene loads last.
  probe.onUpdate = [&] {
    late.setActive(true);
    doomed.destroy();
    world().loadScene("next");
  };
  // A scene load removes the nodes of the old scene, so those still referred to here are kept.
  for (Node* keep : {&button, &animated, &probeNode}) world().keepAcrossScenes(*keep);

  world().queueTap(button);
  app.ads().raiseInNextFrame([&order] { order.push_back("ad event"); });
  probe.startRoutine(probe.nextFrameNote());
  anim.play("blink");
  world().setDrawListWanted(true);
  frames(1);

  // The late probe starts and is laid out in this frame but has no update in the list, because it
  // was switched on during the updates.
  EXPECT_EQ(order, (std::vector<std::string>{"tap", "probe start", "probe update", "ad event",
                                             "routine", "clip event", "late start", "probe layout",
                                             "late layout", "destroyed", "scene loads"}));
  EXPECT_TRUE(drawn(world().drawList(), "late started")) << "drawn after the late start";
  EXPECT_FALSE(drawn(world().drawList(), "next scene")) << "drawn before the scene loads";
}

}  // namespace
}  // namespace engine_test
