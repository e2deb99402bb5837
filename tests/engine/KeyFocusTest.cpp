/*
 * Drives the key focus over a small set of buttons and reads back the name of the focused control
 * after each move. Tab order, arrow moves, the drawn ring and the press all work on the controls
 * that could take a tap at that moment, so disabling or covering a button also takes it out of
 * reach of the keys.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/input/KeyFocus.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::FocusMove;
using engine::Node;

// Two rows of buttons: A B C over D E, and one that takes no tap.
class KeyFocusTest : public EngineTest {
 protected:
  // The buttons are added out of order, so tab order can't come from the tree. The top row's
  // heights differ by up to 20, so sorting on y alone would give B, A, C; controls of nearly equal
  // height must count as one row.
  KeyFocusTest() {
    for (const auto& [name, x, y] : std::vector<std::tuple<std::string, float, float>>{
             {"E", 150, 300}, {"A", -300, 0}, {"C", 300, 10}, {"B", 0, -10}, {"D", -150, 300}})
      button(name, x, y);
    button("Off", 0, 600).component<engine::Button>()->interactable = false;
    frames(1);
  }
  Node& button(const std::string& name, float x, float y) {
    Node& n = canvas.addChild(name);
    n.setLocalPosition({x, y, 0});
    n.setSize({200, 100});
    n.addComponent<engine::Image>();
    n.addComponent<engine::Button>().onClick.add([this, name] { taps.push_back(name); });
    return n;
  }
  std::string focused() { return world().keyFocus() ? world().keyFocus()->name() : ""; }
  // Drops the move's own result, so tests that need to know whether the focus left the controls
  // call moveKeyFocus directly.
  std::string after(FocusMove move) {
    engine::moveKeyFocus(world(), move);
    return focused();
  }
  // The focus ring: the last command of the draw list, around the focused control.
  bool ringed() {
    // Rebuilt on each call, so the ring shows the present focus without running a frame. A control
    // must be focused, since its rectangle is read below.
    world().buildDrawList();
    const auto& commands = world().drawList().commands();
    const auto* ring = commands.empty() ? nullptr : std::get_if<engine::FillRect>(&commands.back());
    if (ring == nullptr || ring->borderWidth == 0 || ring->color.a != 0) return false;
    const engine::Rect r = world().keyFocus()->canvasRect();
    return ring->rect.x < r.x && ring->rect.y < r.y && ring->rect.x + ring->rect.w > r.x + r.w;
  }

  Node& canvas = world().createRoot("Canvas");
  std::vector<std::string> taps;
};

TEST_F(KeyFocusTest, TabGoesInReadingOrderAndLeavesAfterTheLast) {
  std::vector<std::string> order;
  for (Node* n : engine::focusableControls(world())) order.push_back(n->name());
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(after(FocusMove::Next), "A");
  EXPECT_TRUE(ringed());
  EXPECT_EQ(after(FocusMove::Next), "B");
  EXPECT_EQ(after(FocusMove::Previous), "A");
  EXPECT_FALSE(engine::moveKeyFocus(world(), FocusMove::Previous));  // out, to the page
  EXPECT_EQ(focused(), "");
  // With nothing focused, Previous enters at the last control, as Next enters at the first.
  EXPECT_EQ(after(FocusMove::Previous), "E");
  EXPECT_FALSE(engine::moveKeyFocus(world(), FocusMove::Next));
}

TEST_F(KeyFocusTest, ArrowsGoToTheNearestControlThatWay) {
  after(FocusMove::Next);  // A
  EXPECT_EQ(after(FocusMove::Right), "B");
  EXPECT_EQ(after(FocusMove::Right), "C");
  // Unlike Tab, an arrow with no target keeps the focus where it is.
  EXPECT_EQ(after(FocusMove::Right), "C");  // nothing further
  // E is 150 to the side of C and D is 450, so E is nearer.
  EXPECT_EQ(after(FocusMove::Down), "E");
  EXPECT_EQ(after(FocusMove::Left), "D");
  // A and B are both 150 to the side of D, but A is 300 up and B 310, so A wins.
  EXPECT_EQ(after(FocusMove::Up), "A");
}

TEST_F(KeyFocusTest, EnterTapsTheFocusedControlAndAModalKeepsTheFocusInIt) {
  after(FocusMove::Next);
  after(FocusMove::Next);
  ASSERT_TRUE(engine::pressKeyFocus(world()));
  frames(1);
  EXPECT_EQ(taps, (std::vector<std::string>{"B"}));

  // A window over them: only its own control takes a tap, and the focus.
  Node& window = canvas.addChild("Window");
  window.setSize({1080, 1920});
  window.addComponent<engine::Image>();
  window.addComponent<engine::Modal>();
  // The helper adds to the canvas, so the button is moved into the window afterwards. Left
  // outside, it would be shut out like the others.
  button("Ok", 0, 0).setParent(window);
  frames(1);
  // The focus is checked again when pressed, so a control covered since it was focused isn't
  // tapped.
  EXPECT_FALSE(engine::pressKeyFocus(world()));  // B is under the window now
  EXPECT_EQ(after(FocusMove::Next), "Ok");
  EXPECT_EQ(engine::focusableControls(world()).size(), 1u);
}

}  // namespace
}  // namespace engine_test
