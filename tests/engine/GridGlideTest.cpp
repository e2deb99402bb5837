#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;
using engine::Vec2;

constexpr double kTick = 1.0 / 60;

// A grid of six tapped-counting tiles in rows of three, 100 px cells, that
// glides its tiles over 0.2 s.
class GridGlideTest : public EngineTest {
 protected:
  GridGlideTest() {
    grid.setSize({300, 0});
    layout.cellSize = 100;
    layout.columns = 3;
    layout.glideSeconds = 0.2f;
    for (int i = 0; i < 6; ++i) {
      Node& tile = grid.addChild("t" + std::to_string(i));
      tile.addComponent<engine::Image>();
      tile.addComponent<engine::Button>().onClick.add([this, i] { taps.push_back(i); });
    }
    app.runFrames(1, kTick);
  }
  Vec2 drawnCentre(const Node& n) const {
    const engine::Rect r = n.canvasRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  static float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  Node& grid = world().createRoot("grid");
  engine::GridLayout& layout = grid.addComponent<engine::GridLayout>();
  std::vector<int> taps;
};

// The tile after a hidden one goes from the second cell to the first on
// every frame of 0.2 s, never back, and is tapped where it is drawn.
TEST_F(GridGlideTest, ATileGlidesToItsNewCellAndATapOnItsWayReachesIt) {
  Node& tile = grid.child(1);
  const Vec2 oldCell = drawnCentre(tile);
  const Vec2 newCell = drawnCentre(grid.child(0));
  grid.child(0).setActive(false);
  app.runFrames(1, kTick);
  EXPECT_EQ(drawnCentre(tile), oldCell) << "the change's own frame starts from where it was";
  EXPECT_TRUE(world().nextWake().nextFrame);

  std::vector<float> left{distance(oldCell, newCell)};
  for (int f = 0; f < 11; ++f) {
    app.runFrames(1, kTick);
    left.push_back(distance(drawnCentre(tile), newCell));
  }
  for (std::size_t f = 1; f < left.size(); ++f) {
    EXPECT_LT(left[f], left[f - 1]) << "frame " << f;
    EXPECT_LT(left[f - 1] - left[f], 20) << "no jump in frame " << f;
  }
  ASSERT_GT(left.back(), 0) << "still on its way after 0.18 s";
  const Vec2 between = drawnCentre(tile);
  ASSERT_FALSE(grid.child(0).activeSelf());
  EXPECT_EQ(app.touchAt(between, kTick), &tile);
  EXPECT_EQ(taps, (std::vector<int>{1}));

  app.runFrames(1, kTick);
  EXPECT_EQ(drawnCentre(tile), newCell);
  EXPECT_FALSE(layout.gliding());
  app.runFrames(1, kTick);
  EXPECT_FALSE(world().nextWake().nextFrame) << "at rest once every tile is in its cell";
  EXPECT_FALSE(world().frameChanged());
}

// A change on the way starts from where the tile is drawn, not from a cell.
TEST_F(GridGlideTest, ANewChangeOnTheWayGoesOnFromWhereTheTileIsDrawn) {
  Node& tile = grid.child(2);
  const Vec2 firstCell = drawnCentre(grid.child(0));
  grid.child(0).setActive(false);
  app.runFrames(6, kTick);
  const Vec2 halfway = drawnCentre(tile);
  grid.child(1).setActive(false);
  app.runFrames(1, kTick);
  EXPECT_LT(distance(drawnCentre(tile), halfway), 20) << "no jump";
  app.runFrames(12, kTick);
  EXPECT_EQ(drawnCentre(tile), firstCell);
}

// A tile moved to another place among the children (a shuffle) glides, and
// so does every tile it pushes along.
TEST_F(GridGlideTest, ATileMovedAmongTheChildrenGlidesAndSoDoThoseItPushes) {
  const Vec2 first = drawnCentre(grid.child(0));
  const Vec2 last = drawnCentre(grid.child(5));
  Node& moved = grid.child(5);
  Node& pushed = grid.child(0);
  moved.setSiblingIndex(0);
  app.runFrames(7, kTick);
  EXPECT_TRUE(layout.gliding());
  EXPECT_NE(drawnCentre(moved), last);
  EXPECT_NE(drawnCentre(moved), first);
  EXPECT_NE(drawnCentre(pushed), first);
  app.runFrames(6, kTick);
  EXPECT_EQ(drawnCentre(moved), first);
  EXPECT_EQ(drawnCentre(pushed).x, first.x + 100) << "one cell along";
  EXPECT_EQ(drawnCentre(pushed).y, first.y);
}

// What is placed at once: a tile new to the grid, every tile when the cells
// change, and every tile of a grid that asks for no glide.
TEST_F(GridGlideTest, NewTilesNewCellsAndAGridWithoutGlideAreLaidOutAtOnce) {
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const std::vector<Case> cases{
      {"a tile added at the end", [&] { grid.addChild("new"); }},
      {"smaller cells", [&] { layout.cellSize = 90; }},
      {"fewer columns", [&] { layout.columns = 2; }},
      {"a wider grid",
       [&] {
         grid.setSize({400, grid.size().y});
       }},
      {"no glide asked for",
       [&] {
         layout.glideSeconds = 0;
         grid.child(0).setActive(false);
       }},
  };
  for (const Case& c : cases) {
    c.make();
    app.runFrames(1, kTick);
    EXPECT_FALSE(layout.gliding()) << c.change;
    EXPECT_FALSE(world().nextWake().nextFrame) << c.change;
  }
  EXPECT_EQ(grid.child(1).localPosition(), (engine::Vec3{-45, -90, 0}));
}

}  // namespace
}  // namespace engine_test
