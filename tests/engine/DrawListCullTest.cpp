#include <string>
#include <variant>

#include "engine/draw/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

// Nodes named by the red of their fill, so the draw list says which are in it.
class DrawListCullTest : public EngineTest {
 protected:
  Node& canvas = world().createRoot("Canvas");

  Node& fill(Node& parent, float red, engine::Vec3 at, engine::Vec2 size) {
    Node& n = parent.addChild("n");
    n.setLocalPosition(at);
    n.setSize(size);
    n.addComponent<engine::Image>().color = {red, 0, 0, 1};
    return n;
  }
  // A 400 x 400 view in the middle of the canvas over content of `size`.
  engine::ScrollView& scrollView(engine::Vec2 size) {
    Node& view = canvas.addChild("View");
    view.setSize({400, 400});
    auto& scroll = view.addComponent<engine::ScrollView>();
    Node& content = view.addChild("Content");
    content.setSize(size);
    scroll.content = content;
    return scroll;
  }
  bool drawn(float red) {
    world().buildDrawList();
    for (const auto& c : world().drawList().commands()) {
      const auto* f = std::get_if<engine::FillRect>(&c);
      if (f != nullptr && f->color.r == red) return true;
    }
    return false;
  }
  bool textDrawn(const std::string& text) {
    world().buildDrawList();
    for (const auto& c : world().drawList().commands()) {
      const auto* t = std::get_if<engine::TextRun>(&c);
      if (t != nullptr && t->text == text) return true;
    }
    return false;
  }
};

TEST_F(DrawListCullTest, WhatCannotShowIsLeftOutAndWhatShowsEvenInPartIsKept) {
  canvas.setSize({1080, 1920});
  fill(canvas, 0.1f, {0, 0, 0}, {100, 100});      // in the middle
  fill(canvas, 0.2f, {3000, 0, 0}, {100, 100});   // right of the canvas
  fill(canvas, 0.3f, {0, -1200, 0}, {100, 100});  // above it
  fill(canvas, 0.4f, {-560, 0, 0}, {100, 100});   // 30 px over the left edge
  fill(canvas, 0.5f, {0, 1100, 0}, {100, 100});   // below it
  fill(canvas, 0.6f, {0, 0, 0}, {100, 100}).setActive(false);
  Node& away = fill(canvas, 0.7f, {500000, 500000, 0}, {1080, 1920});  // a panel moved away
  fill(away, 0.8f, {}, {100, 100});
  // A child back on the canvas from a parent off it.
  fill(away, 0.9f, {-500000, -500000, 0}, {100, 100});
  // An animation's offset and a scale bring nodes in and out of view.
  Node& offset = fill(canvas, 0.11f, {3000, 0, 0}, {100, 100});
  offset.setAnimationOffset({-3000, 0, 0});
  Node& grown = fill(canvas, 0.12f, {700, 0, 0}, {100, 100});
  grown.setScale({4, 4});
  Node& shrunk = canvas.addChild("shrunk");
  shrunk.setScale({0.01f, 0.01f});
  fill(shrunk, 0.13f, {80000, 0, 0}, {100, 100});  // 800 px to the right: off the canvas

  EXPECT_TRUE(drawn(0.1f));
  EXPECT_FALSE(drawn(0.2f));
  EXPECT_FALSE(drawn(0.3f));
  EXPECT_TRUE(drawn(0.4f)) << "partly on the canvas";
  EXPECT_FALSE(drawn(0.5f));
  EXPECT_FALSE(drawn(0.6f)) << "inactive";
  EXPECT_FALSE(drawn(0.7f));
  EXPECT_FALSE(drawn(0.8f));
  EXPECT_TRUE(drawn(0.9f)) << "a child is drawn where it lies, not where its parent does";
  EXPECT_TRUE(drawn(0.11f));
  EXPECT_TRUE(drawn(0.12f)) << "scaled into view";
  EXPECT_FALSE(drawn(0.13f));

  away.setActive(false);
  EXPECT_FALSE(drawn(0.9f)) << "under an inactive parent";
}

TEST_F(DrawListCullTest, AScrollViewDrawsOnlyWhatLiesInsideItsClip) {
  auto& scroll = scrollView({400, 2000});
  Node& content = *scroll.content;
  fill(content, 0.1f, {0, -900, 0}, {100, 100});  // the top row, in view
  fill(content, 0.2f, {0, -700, 0}, {100, 100});  // half in view
  fill(content, 0.3f, {0, 0, 0}, {100, 100});     // on the canvas, but below the view
  frames(1);
  EXPECT_TRUE(drawn(0.1f));
  EXPECT_TRUE(drawn(0.2f));
  EXPECT_FALSE(drawn(0.3f));

  scroll.scrollTo({0, 800});
  frames(1);
  EXPECT_FALSE(drawn(0.1f));
  EXPECT_TRUE(drawn(0.3f));

  // A label that overflows its box is never left out for where its box lies.
  Node& label = canvas.addChild("Label");
  label.setLocalPosition({-660, 0, 0});  // the box just off the left edge
  label.setSize({200, 40});
  auto& text = label.addComponent<engine::Text>();
  text.text = "a label much too long for its little box even at its smallest size";
  text.wrap = false;
  frames(1);
  EXPECT_TRUE(textDrawn(text.text));
  text.text = "fits";
  frames(1);
  EXPECT_FALSE(textDrawn(text.text));
}

TEST_F(DrawListCullTest, AnOpaqueFillOverTheWholeCanvasHidesWhatWasDrawnBeforeIt) {
  fill(canvas, 0.1f, {0, 0, 0}, {100, 100});
  Node& cover = fill(canvas, 0.2f, {}, {1080, 1920});
  fill(canvas, 0.3f, {0, 0, 0}, {100, 100});
  EXPECT_FALSE(drawn(0.1f));
  EXPECT_TRUE(drawn(0.2f));
  EXPECT_TRUE(drawn(0.3f)) << "drawn over it";

  // What lets anything through hides nothing.
  auto& image = *cover.component<engine::Image>();
  image.color.a = 0.99f;
  EXPECT_TRUE(drawn(0.1f)) << "translucent";
  image.color.a = 1;
  image.cornerRadius = 4;
  EXPECT_TRUE(drawn(0.1f)) << "round corners";
  image.cornerRadius = 0;
  cover.setSize({1080, 1919});
  EXPECT_TRUE(drawn(0.1f)) << "a row short";
  cover.setSize({1080, 1920});
  cover.setOpacity(0.5f);
  EXPECT_TRUE(drawn(0.1f)) << "faded";
  cover.setOpacity(1);
  EXPECT_FALSE(drawn(0.1f));
}

// While a scroll view is off the canvas nothing inside it is laid out; in the
// frame it comes back, its content is laid out before it is drawn.
TEST_F(DrawListCullTest, AScrollViewOffTheCanvasIsLaidOutWhenItComesBack) {
  auto& scroll = scrollView({400, 400});
  Node& view = scroll.node();
  Node& content = *scroll.content;
  auto& grid = content.addComponent<engine::GridLayout>();
  grid.cellSize = 100;
  grid.columns = 4;
  Node& cell = fill(content, 0.1f, {}, {10, 10});
  Node& bar = cell.addChild("Bar");
  bar.setSize({200, 20});
  auto& slider = bar.addComponent<engine::Slider>();
  slider.fill = fill(bar, 0.2f, {}, {0, 20});
  slider.value = 0.5f;
  frames(1);
  EXPECT_EQ(cell.size(), (engine::Vec2{100, 100}));
  EXPECT_EQ(slider.fill->size(), (engine::Vec2{100, 20}));

  view.setLocalPosition({500000, 0, 0});
  grid.cellSize = 50;
  slider.value = 1;
  frames(2);
  EXPECT_EQ(cell.size(), (engine::Vec2{100, 100}));
  EXPECT_EQ(slider.fill->size(), (engine::Vec2{100, 20}));
  EXPECT_FALSE(drawn(0.1f));

  view.setLocalPosition({});
  world().frame(engine::Clock::fromSeconds(kFrame));
  EXPECT_EQ(cell.size(), (engine::Vec2{50, 50}));
  EXPECT_EQ(slider.fill->size(), (engine::Vec2{200, 20}));
}

}  // namespace
}  // namespace engine_test
