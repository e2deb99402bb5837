/*
 * Presses, moves, releases and wheel turns go straight to PointerGestures, without SDL or a
 * window, and the tests check which scroll view moves, how far, and whether the button counts a
 * click. The scene nests a sideways scroller in a vertical one. With no window pixels in between,
 * offsets need no slack for rounding.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/input/PointerGestures.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Vec2;

// Two scroll views, one inside the other, and a button in the inner one.
class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Node& root = app.world().createRoot("Canvas");
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    outer = &view(root, "Outer", {1000, 1600}, {1000, 4000});
    // The row sits 300 px below the top of the outer content, the button
    // 100 px from the left end of the inner content.
    engine::Node& row = outer->content->addChild("Row");
    row.setLocalPosition({0, -1700, 0});
    inner = &view(row, "Inner", {1000, 300}, {3000, 300});
    inner->horizontal = true;
    inner->vertical = false;
    engine::Node& b = inner->content->addChild("Button");
    b.setLocalPosition({-1400, 0, 0});
    b.setSize({200, 200});
    b.addComponent<engine::Image>();
    b.addComponent<engine::Button>().onClick.add([this] { ++clicks; });
    app.runFrames(1);
  }
  engine::ScrollView& view(engine::Node& parent, const std::string& name, engine::Vec2 size,
                           engine::Vec2 extent) {
    engine::Node& v = parent.addChild(name);
    v.setSize(size);
    auto& s = v.addComponent<engine::ScrollView>();
    engine::Node& content = v.addChild("Content");
    content.setSize(extent);
    s.content = content;
    return s;
  }
  // The path repeats the names given in SetUp and the Content child that view() adds, so it
  // resolves only while the inner view exists.
  Vec2 buttonCentre() {
    const engine::Rect r =
        app.world().find("Canvas/Outer/Content/Row/Inner/Content/Button")->canvasRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void gesture(Vec2 from, Vec2 to) {
    pointer.press(from);
    pointer.move(to);
    pointer.release(to);
    app.runFrames(1);
  }

  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
  engine::PointerGestures pointer{app.world()};
  engine::ScrollView* outer = nullptr;
  engine::ScrollView* inner = nullptr;
  int clicks = 0;
};

TEST_F(GestureTest, TheInnermostScrollViewUnderAPointIsFound) {
  const Vec2 p = buttonCentre();
  EXPECT_EQ(engine::scrollViewAt(app.world(), p), inner);
  EXPECT_EQ(engine::scrollViewAt(app.world(), {p.x, p.y + 400}), outer);
  EXPECT_EQ(engine::scrollViewAt(app.world(), {20, 20}), nullptr) << "outside both";
  inner->node().setActive(false);
  EXPECT_EQ(engine::scrollViewAt(app.world(), p), outer);
}

TEST_F(GestureTest, MovementWithinTheThresholdIsStillATap) {
  const float t = engine::PointerGestures::kDragThreshold;
  struct Case {
    Vec2 by;
    int clicks;
  };
  // The running total goes 1, 2, 3, 3, 3. The last two moves scroll nothing, as the inner view is
  // at its left end and has no vertical scrolling, yet they still cancel the click.
  int expected = 0;
  for (const Case c : {Case{{0, 0}, 1}, Case{{t - 1, 0}, 1}, Case{{0, -(t - 1)}, 1},
                       Case{{t + 1, 0}, 0}, Case{{0, t + 1}, 0}}) {
    const Vec2 from = buttonCentre();
    gesture(from, {from.x + c.by.x, from.y + c.by.y});
    expected += c.clicks;
    EXPECT_EQ(clicks, expected) << "moved by " << c.by.x << "," << c.by.y;
  }
}

TEST_F(GestureTest, ADragMovesOnlyTheViewItStartedInAlongItsOwnAxis) {
  const Vec2 from = buttonCentre();
  // The pointer also rises by 100, but the inner view scrolls only sideways and drops that part.
  gesture(from, {from.x - 250, from.y - 100});
  EXPECT_FLOAT_EQ(inner->offset().x, 250);
  EXPECT_FLOAT_EQ(outer->offset().y, 0) << "the outer view stays";
  // This drag scrolls the outer view to 400 and carries the row up with it. The next can therefore
  // start where the inner view used to be and still move the outer one: 400 - 4900 is -4500, held
  // at 0.
  gesture({from.x, from.y + 500}, {from.x, from.y + 100});
  EXPECT_FLOAT_EQ(outer->offset().y, 400);
  gesture({from.x, from.y + 100}, {from.x, from.y + 5000});
  EXPECT_FLOAT_EQ(outer->offset().y, 0) << "kept within the content";
  EXPECT_EQ(clicks, 0);
}

TEST_F(GestureTest, ADragSurvivesItsViewGoingAwayAndTheWheelScrolls) {
  const Vec2 from = buttonCentre();
  pointer.press(from);
  pointer.move({from.x - 100, from.y});
  // The view goes while the pointer is still down, so the move and release that follow belong to a
  // drag with no view left.
  inner->node().destroy();
  app.runFrames(1);
  pointer.move({from.x - 200, from.y});
  pointer.release({from.x - 200, from.y});
  app.runFrames(1);
  EXPECT_EQ(clicks, 0);

  pointer.wheel({540, 1500}, {0, 120});
  EXPECT_FLOAT_EQ(outer->offset().y, 120);
}

}  // namespace
