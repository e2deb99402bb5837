#include <algorithm>

#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/input/PointerGestures.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

constexpr engine::Vec2 kCentre{540, 960};

// A scene with a button in the middle, full-screen windows built before a
// badge that comes later in the tree (as the video button does), and a
// scroll view.
class ModalTest : public EngineTest {
 protected:
  ModalTest() {
    canvas.setSize({1080, 1920});
    button(canvas, "Below");
    Node& view = canvas.addChild("View");
    view.setSize({1080, 1920});
    scroll = &view.addComponent<engine::ScrollView>();
    Node& content = view.addChild("Content");
    content.setSize({1080, 4000});
    scroll->content = content;
  }
  Node& button(Node& parent, const std::string& name, engine::Vec3 at = {}) {
    Node& n = parent.addChild(name);
    n.setLocalPosition(at);
    n.setSize({300, 150});
    n.addComponent<engine::Image>();
    n.addComponent<engine::Button>().onClick.add([this, name] { taps.push_back(name); });
    return n;
  }
  // A hidden window: a shade of its own colour that takes every tap, with an
  // Ok button in the middle.
  Node& window(const std::string& name, float shade, int layer = engine::Modal::kWindows) {
    Node& w = canvas.addChild(name);
    w.setSize({1080, 1920});
    w.addComponent<engine::Image>().color = {shade, 0, 0, 0.5f};
    w.addComponent<engine::Modal>().layer = layer;
    button(w, name + "Ok");
    w.setActive(false);
    return w;
  }
  // Where each shade is drawn in the frame's draw list.
  std::size_t drawnAt(float shade) {
    world().buildDrawList();
    const auto& commands = world().drawList().commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const auto* fill = std::get_if<engine::FillRect>(&commands[i]);
      if (fill != nullptr && fill->color.r == shade && fill->color.a == 0.5f) return i;
    }
    return commands.size();
  }
  std::string tapCentre() {
    Node* took = app.touchAt(kCentre);
    return took != nullptr ? took->name() : "";
  }

  Node& canvas = world().createRoot("Canvas");
  engine::ScrollView* scroll = nullptr;
  std::vector<std::string> taps;
};

TEST_F(ModalTest, WindowsStackInTheOrderTheyOpenAndTheTopOneTakesEveryTap) {
  Node& first = window("First", 0.1f);  // first in the tree
  Node& second = window("Second", 0.2f);
  Node& badge = button(canvas, "Badge", {300, 600, 0});  // after the windows in the tree
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "Below");

  second.setActive(true);
  first.setActive(true);  // opened last: on top, although first in the tree
  app.runFrames(1);
  EXPECT_EQ(engine::topModal(world()), &first);
  EXPECT_LT(drawnAt(0.2f), drawnAt(0.1f));
  EXPECT_EQ(tapCentre(), "FirstOk");
  const engine::Rect b = badge.canvasRect();
  EXPECT_EQ(app.touchAt({b.x + b.w / 2, b.y + b.h / 2}), nullptr)
      << "the badge lies under the window's shade";
  world().buildDrawList();
  const auto& commands = world().drawList().commands();
  const auto lastFill = std::find_if(commands.rbegin(), commands.rend(), [](const auto& c) {
    return std::holds_alternative<engine::FillRect>(c);
  });
  EXPECT_NE(std::get<engine::FillRect>(*lastFill).color.a, 0.5f)
      << "the last fill is the top window's Ok, not a shade";
  EXPECT_EQ(engine::scrollViewAt(world(), kCentre), nullptr) << "no wheel or drag under it";

  first.setActive(false);  // closed: the one under it is reached
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "SecondOk");
  first.setActive(true);  // opened again: on top again
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "FirstOk");

  first.setActive(false);
  second.setActive(false);
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "Below");
  EXPECT_EQ(engine::scrollViewAt(world(), kCentre), scroll);
  EXPECT_EQ(taps, (std::vector<std::string>{"Below", "FirstOk", "SecondOk", "FirstOk", "Below"}));
}

TEST_F(ModalTest, AHigherLayerStaysAboveWindowsOpenedAfterIt) {
  Node& prompt = window("Prompt", 0.3f, engine::Modal::kWindows + 1);
  Node& plain = window("Plain", 0.4f);
  Node& ad = window("Ad", 0.5f, engine::Modal::kAds);
  prompt.setActive(true);
  plain.setActive(true);
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "PromptOk");
  EXPECT_LT(drawnAt(0.4f), drawnAt(0.3f));

  ad.setActive(true);
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "AdOk");
  ad.setActive(false);
  prompt.setActive(false);
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "PlainOk");
}

TEST_F(ModalTest, AWindowInsideAHiddenPanelOpensWhenThePanelShows) {
  Node& later = window("Later", 0.6f);
  Node& panel = canvas.addChild("Panel");
  panel.setSize({1080, 1920});
  Node& inner = window("Inner", 0.7f);
  ASSERT_TRUE(inner.setParent(panel));
  inner.setActive(true);
  panel.setActive(false);
  later.setActive(true);
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "LaterOk");
  panel.setActive(true);  // the inner window opens now, after the other one
  app.runFrames(1);
  EXPECT_EQ(tapCentre(), "InnerOk");
}

}  // namespace
}  // namespace engine_test
