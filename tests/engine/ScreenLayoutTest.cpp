// The canvas takes the screen's height, what anchors to its edges follows
// them, and a small control takes taps beyond its drawing.
#include <gtest/gtest.h>

#include "engine/draw/Letterbox.h"
#include "engine/input/HitTest.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Builders.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Anchor;
using engine::Rect;

// The height is 1080 * h / w in whole pixels, held between 1920 and 2520: 390x844 gives 2337.2 and
// so 2337, while 768x1024 would give 1440 and is raised to 1920. An output of no size gets the
// lowest height too.
TEST(CanvasHeightTest, TheAspectSetsTheHeightBetween9By16And9By21) {
  struct Case {
    float w, h, canvas;
  };
  for (const Case c :
       {Case{540, 960, 1920}, Case{390, 844, 2337}, Case{1080, 2340, 2340}, Case{1080, 2520, 2520},
        Case{1080, 3000, 2520}, Case{768, 1024, 1920}, Case{844, 390, 1920}, Case{0, 0, 1920}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(engine::canvasHeightFor(c.w, c.h), c.canvas);
  }
  // A tall canvas fills a tall output: no bars.
  const auto box = engine::Letterbox::fit(1080, 2340, 2340);
  EXPECT_EQ(box.canvasArea(), (Rect{0, 0, 1080, 2340}));
}

class ScreenLayoutTest : public EngineTest {
 protected:
  engine::Node& root = world().createRoot("Canvas");
  void SetUp() override {
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    engine::anchor(root, Anchor::Edge::kFill);
  }
  // Positions are those of centres, measured down from the parent's centre: y -885 with height 150
  // on a canvas of 1920 puts the top at 960 - 885 - 75 = 0.
  engine::Node& place(engine::Node& parent, const char* name, float y, float h, Anchor::Edge e) {
    engine::Node& n = engine::placedChild(parent, name, {0, y, 0}, {1080, h});
    engine::anchor(n, e);
    return n;
  }
  // Runs a frame so that the rectangles read afterwards follow the new screen. Insets left out are
  // zero, so a later call also takes back earlier ones.
  void screen(float height, float top = 0, float bottom = 0) {
    app.services().setScreen({.canvasHeight = height, .safeTop = top, .safeBottom = bottom});
    frames(1);
  }
};

TEST_F(ScreenLayoutTest, PartsKeepTheirDistanceFromTheEdgesAndTheSafeArea) {
  engine::Node& bar = place(root, "Bar", -885, 150, Anchor::Edge::kTop);
  engine::Node& grid = place(root, "Grid", 0, 1000, Anchor::Edge::kBoth);
  engine::Node& panel = place(root, "Panel", 700, 200, Anchor::Edge::kBottom);
  engine::Node& backdrop = place(root, "Backdrop", 0, 1920, Anchor::Edge::kFill);
  // Inside a node that fills the canvas the insets count; inside another not.
  engine::Node& heading = place(backdrop, "Heading", -900, 100, Anchor::Edge::kTop);
  engine::Node& card = place(root, "Card", 0, 800, Anchor::Edge::kBoth);
  engine::Node& line = place(card, "Line", -350, 100, Anchor::Edge::kTop);

  screen(1920);
  EXPECT_EQ(bar.canvasRect(), (Rect{0, 0, 1080, 150})) << "9:16 is as built";
  EXPECT_EQ(grid.canvasRect(), (Rect{0, 460, 1080, 1000}));

  // The grid was built with 460 above and below it. Now its top is 460 + 90 = 550 and its bottom
  // 2340 - 460 - 60 = 1820, which leaves 1270. The panel keeps its height and its 160 to the
  // bottom edge, plus the inset of 60: 2340 - 60 - 160 - 200 = 1920.
  screen(2340, 90, 60);
  EXPECT_EQ(root.canvasRect(), (Rect{0, 0, 1080, 2340}));
  EXPECT_EQ(bar.canvasRect(), (Rect{0, 90, 1080, 150})) << "under the notch";
  EXPECT_EQ(grid.canvasRect(), (Rect{0, 550, 1080, 1270})) << "the room gained, less the insets";
  EXPECT_EQ(panel.canvasRect(), (Rect{0, 1920, 1080, 200})) << "above the home bar";
  EXPECT_EQ(backdrop.canvasRect(), (Rect{0, 0, 1080, 2340})) << "a fill takes the whole canvas";
  EXPECT_EQ(heading.canvasRect(), (Rect{0, 100, 1080, 100}));
  // The card itself moves with the insets, so the line is compared with the card's top, where it
  // was built: -350 less half its height is -400, half the card's 800.
  const Rect c = card.canvasRect();
  EXPECT_EQ(line.canvasRect(), (Rect{0, c.y, 1080, 100})) << "no insets inside the card";

  // The first rectangles must come back exactly, so changes of screen may not add up.
  screen(1920);
  EXPECT_EQ(grid.canvasRect(), (Rect{0, 460, 1080, 1000})) << "and back";
  EXPECT_EQ(panel.canvasRect(), (Rect{0, 1560, 1080, 200}));
}

TEST_F(ScreenLayoutTest, ASmallControlTakesTapsInItsLeastTouchAreaAndNoFurther) {
  auto& image = engine::filledChild(root, "Close", {0, 0, 0}, {100, 100}, {1, 1, 1, 1});
  image.node().addComponent<engine::Button>();
  screen(1920);
  // The drawing reaches 50 from its centre at (540, 960) and the touch area 66. A tap 60 away
  // therefore tells the two apart, and taps at 65 and 67 test the touch area's edge.
  const float reach = engine::kMinimumTouch / 2;
  EXPECT_EQ(engine::hitTest(world(), {540 + 60, 960}), nullptr) << "outside the drawing";
  // Counts at the next hit test, with no frame run in between.
  image.minimumTouch = {engine::kMinimumTouch, engine::kMinimumTouch};
  EXPECT_EQ(engine::hitTest(world(), {540 + 60, 960}), &image.node());
  EXPECT_EQ(engine::hitTest(world(), {540, 960 - reach + 1}), &image.node());
  EXPECT_EQ(engine::hitTest(world(), {540 + reach + 1, 960}), nullptr);
  EXPECT_EQ(engine::kMinimumTouch, 132) << "44 CSS pixels at 360 wide";
}

}  // namespace
}  // namespace engine_test
