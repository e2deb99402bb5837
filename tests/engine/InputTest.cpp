/*
 * Checks how a tap finds its target and what stops it. Buttons are built on a canvas root, then
 * tapped by path, by canvas point or by node, and the tests compare the control that took the tap
 * with click counters. Points are canvas pixels with y growing downwards, so a node at local zero
 * under the canvas is centred on (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

class InputTest : public EngineTest {
 protected:
  // The click counter is captured by reference, so it must stay alive for as long as the button
  // can be tapped. A child added later lies above its earlier siblings, so the order of calls
  // decides which button is on top.
  Node& makeButton(Node& parent, const std::string& name, engine::Vec3 at, int& clicks) {
    Node& n = parent.addChild(name);
    n.setLocalPosition(at);
    n.setSize({200, 100});
    n.addComponent<engine::Image>();
    n.addComponent<engine::Button>().onClick.add([&clicks] { ++clicks; });
    return n;
  }
  // Initialised after the base class, so the app and its world already exist when the root is
  // made.
  Node& canvas = world().createRoot("Canvas");
};

TEST_F(InputTest, ATapReachesOnlyActiveInteractableControls) {
  int clicks = 0;
  Node& play = makeButton(canvas, "Play", {}, clicks);
  EXPECT_TRUE(app.tap("Canvas/Play"));
  EXPECT_EQ(clicks, 1);

  play.component<engine::Button>()->interactable = false;
  EXPECT_FALSE(app.tap("Canvas/Play"));
  play.component<engine::Button>()->interactable = true;
  // The button itself stays active here; an inactive ancestor is enough to refuse the tap.
  canvas.setActive(false);
  EXPECT_FALSE(app.tap("Canvas/Play"));
  canvas.setActive(true);
  EXPECT_FALSE(app.tap("Canvas/Missing"));
  EXPECT_EQ(clicks, 1);
}

// A shut button that listens for refused taps hears a finger on it, takes
// nothing, and keeps the tap from what lies under it; one that does not is
// passed over as before.
TEST_F(InputTest, AButtonThatIsNotInteractableCanHearTheTapItRefuses) {
  int clicks = 0;
  int below = 0;
  int refused = 0;
  makeButton(canvas, "below", {}, below);
  Node& shut = makeButton(canvas, "shut", {}, clicks);
  auto& button = *shut.component<engine::Button>();
  button.interactable = false;
  const engine::Vec2 centre{540, 960};
  // The result is null and not the button below, because the topmost node still stops the search.
  EXPECT_EQ(world().controlAt(centre), nullptr) << "shut and not listening";

  button.onRefusedTap.add([&refused] { ++refused; });
  EXPECT_EQ(world().controlAt(centre), &shut);
  EXPECT_EQ(app.touchAt(centre), nullptr) << "the tap is not taken";
  EXPECT_FALSE(app.tap("Canvas/shut"));
  // One refusal comes from touchAt and one from tap. The controlAt call before them only asks, so
  // it adds nothing.
  EXPECT_EQ(refused, 2);
  button.interactable = true;
  EXPECT_EQ(app.touchAt(centre), &shut);
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(below, 0);
}

TEST_F(InputTest, ATapOnAToggleFlipsItUnlessItMustStayOn) {
  Node& n = canvas.addChild("sound");
  auto& toggle = n.addComponent<engine::Toggle>();
  Node& mark = n.addChild("mark");
  toggle.checkmark = mark;
  std::vector<bool> heard;
  toggle.onValueChanged.add([&](bool on) { heard.push_back(on); });
  app.tap("Canvas/sound");
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.activeSelf());
  // From here a tap leaves the toggle on but still notifies, which is why a second true is heard.
  // Setting it from code ignores this rule, moves the checkmark and notifies nobody.
  toggle.allowSwitchOff = false;
  app.tap("Canvas/sound");
  EXPECT_TRUE(toggle.isOn());
  toggle.setIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(InputTest, APointTapGoesToTheTopmostTargetAndWindowsBlockWhatIsBelow) {
  int below = 0;
  int window = 0;
  makeButton(canvas, "below", {}, below);
  Node& overlay = canvas.addChild("overlay");
  overlay.setSize({1080, 1920});
  overlay.addComponent<engine::Image>();  // a raycast target without a control
  int inWindow = 0;
  makeButton(overlay, "ok", {0, 300, 0}, inWindow);
  (void)window;

  const engine::Vec2 centre{540, 960};
  EXPECT_EQ(world().controlAt(centre), nullptr) << "the overlay takes the tap";
  // The button sits 300 below the middle, so its centre is at y = 960 + 300 = 1260. As a child of
  // the overlay it lies above it and can still be reached.
  EXPECT_EQ(world().controlAt({540, 1260}), overlay.find("ok"));
  overlay.setActive(false);
  EXPECT_EQ(world().controlAt(centre), canvas.find("below"));

  // A queued tap is handled when a frame runs, so the count is read only after one.
  app.services().input().queueTap(centre);
  app.runFrames(1);
  EXPECT_EQ(below, 1);
}

TEST_F(InputTest, AScrollViewClipsWhatItDrawsAndWhatCanBeTapped) {
  Node& view = canvas.addChild("view");
  view.setSize({400, 400});
  auto& scroll = view.addComponent<engine::ScrollView>();
  Node& content = view.addChild("content");
  content.setSize({400, 1000});
  scroll.content = content;
  int clicks = 0;
  makeButton(content, "far", {0, 400, 0}, clicks);  // below the viewport
  app.runFrames(1);
  // The view is 400 high around y = 960, so it ends at 1160 and a point at 1250 is outside it.
  EXPECT_EQ(world().controlAt({540, 1250}), nullptr);

  scroll.scrollBy({0, 5000});  // clamped to the content's extent
  app.runFrames(1);
  // The furthest offset is the content's height less the view's, 1000 - 400 = 600, however large
  // the scroll asked for.
  EXPECT_EQ(scroll.offset().y, 600);
  const engine::Rect far = content.find("far")->canvasRect();
  EXPECT_EQ(world().controlAt({far.x + far.w / 2, far.y + far.h / 2}), content.find("far"));

  world().buildDrawList();
  const auto& commands = world().drawList().commands();
  ASSERT_FALSE(commands.empty());
  const auto* clip = std::get_if<engine::PushClip>(&commands[0]);
  ASSERT_NE(clip, nullptr);
  // The clip is the view's own rectangle: 540 - 200 = 340 and 960 - 200 = 760. It has to be pushed
  // before the content is drawn and popped after it, so the two commands enclose the rest of the
  // list.
  EXPECT_EQ(clip->rect, (engine::Rect{340, 760, 400, 400}));
  EXPECT_TRUE(std::holds_alternative<engine::PopClip>(commands.back()));
}

// A finger on a control that loads another scene took the tap, though its
// node is gone with the old scene by the end of the frame.
TEST_F(InputTest, ATouchOnAControlThatLoadsASceneReachedIt) {
  int clicks = 0;
  // Set by the scene's builder, so it is valid only once the first scene has loaded, and it
  // dangles once the second has replaced it. The last check therefore looks the node up by path.
  Node* go = nullptr;
  world().addScene(0, "first", [&](engine::World& w) {
    go = &makeButton(w.createRoot("First"), "Go", {}, clicks);
    go->component<engine::Button>()->onClick.add([&w] { w.loadScene(1); });
  });
  world().addScene(1, "second", [](engine::World& w) { w.createRoot("Second"); });
  world().loadScene(0);
  frames(1);

  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(app.touch(*go));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world().activeBuildIndex(), 1);
  EXPECT_EQ(world().find("First/Go"), nullptr);
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrame) {
  // The key counts as down at once, before a frame has run, and the end of the next frame clears
  // it.
  app.pressBack();
  EXPECT_TRUE(app.services().input().backKeyDown());
  app.runFrames(1);
  EXPECT_FALSE(app.services().input().backKeyDown());
}

}  // namespace
}  // namespace engine_test
