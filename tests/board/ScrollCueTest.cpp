/*
 * Checks on the running game that a scroll view tells the player there is more to see, and that
 * the end of its content can be reached. Wheel turns and drags go through pointer gestures to the
 * view, and a frame is run after them before the offset, the thumb and the cues are read. Edges
 * are compared in canvas coordinates, so a view can be set against nodes outside it, such as the
 * banner.
 */
#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/input/PointerGestures.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using engine::Node;
using engine::Rect;

// y grows downwards, so the bottom edge has the larger value, and lower on the screen means
// greater.
float bottom(const Rect& r) { return r.y + r.h; }
engine::Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The bundled pack (its levels hold 53 to 72 tiles at the normal size, and
// its list is taller than the screen) with the house ads' banner.
class ScrollCueTest : public BoardTest {
 protected:
  ScrollCueTest() : BoardTest({}, testing_support::gameAssets() + "/levels", Ads::House) {}

  engine::ScrollView& view(std::string_view path) {
    return *game->find(path)->component<engine::ScrollView>();
  }
  bool shown(const engine::Handle<Node>& cue) { return cue->activeInHierarchy(); }
  // The lowest edge of what the view shows of its content's active children.
  float lastRowBottom(engine::ScrollView& v) {
    // Rows scrolled out of the view count too, so before scrolling the result may lie far below
    // the view's own edge. With no active child it stays 0.
    float lowest = 0;
    for (std::size_t i = 0; i < v.content->childCount(); ++i) {
      const Node& c = v.content->child(i);
      if (c.activeInHierarchy()) lowest = std::max(lowest, bottom(c.canvasRect()));
    }
    return lowest;
  }
  void wheel(engine::ScrollView& v, float by) {
    gestures.wheel(centre(v.node().canvasRect()), {0, by});
    game->app().runFrames(1);
  }
  engine::PointerGestures gestures{game->world()};
};

TEST_F(ScrollCueTest, TheTileGridShowsThatItScrollsAndItsLastRowEndsAboveTheHelpHeading) {
  enterGame();
  game->runFor(0.5);
  ASSERT_TRUE(game->app().touch(game->find(paths::kLevelButtons)->child(0)));
  game->runFor(0.5);
  engine::ScrollView& tiles = view(paths::kTiles);
  ASSERT_GT(grid().childCount(), 52u);
  EXPECT_TRUE(shown(tiles.thumb));
  EXPECT_TRUE(shown(tiles.moreBelow)) << "more rows lie below";
  EXPECT_FALSE(shown(tiles.moreAbove));

  wheel(tiles, 5000);
  EXPECT_EQ(tiles.offset().y, 0) << "the rules window is up: the wheel does not reach the grid";
  ASSERT_TRUE(game->app().touch(paths::kRulesOk));
  game->runFor(0.6);

  const float thumbTop = tiles.thumb->canvasRect().y;
  wheel(tiles, 5000);  // to the end
  EXPECT_GT(tiles.offset().y, 0);
  EXPECT_FALSE(shown(tiles.moreBelow));
  EXPECT_TRUE(shown(tiles.moreAbove));
  EXPECT_GT(tiles.thumb->canvasRect().y, thumbTop) << "the thumb went down with the rows";
  const Rect viewport = tiles.node().canvasRect();
  EXPECT_NEAR(bottom(tiles.thumb->canvasRect()), bottom(viewport), 0.5f);
  EXPECT_LE(lastRowBottom(tiles), bottom(viewport));
  EXPECT_LE(bottom(viewport), game->find(paths::kHintHeading)->canvasRect().y)
      << "the last row is not under the HELP heading";

  // A drag moves the rows with the finger: back up to the top.
  const engine::Vec2 at = centre(viewport);
  gestures.press(at);
  // The finger goes down by 3000, more than there is to scroll, and the rows go with it: the
  // offset falls and stops at exactly 0.
  gestures.move({at.x, at.y + 3000});
  gestures.release({at.x, at.y + 3000});
  game->app().runFrames(1);
  EXPECT_EQ(tiles.offset().y, 0);
  EXPECT_TRUE(shown(tiles.moreBelow));
  EXPECT_FALSE(shown(tiles.moreAbove));
}

TEST_F(ScrollCueTest, TheLevelListsLastRowScrollsFullyIntoViewAboveTheBanner) {
  enterGame();
  game->runFor(3.5);  // every button built, the banner up
  Node* banner = game->find("AdBanner");
  ASSERT_NE(banner, nullptr);
  engine::ScrollView& list = view(paths::kLevels);
  ASSERT_EQ(list.content->childCount(), 43u);
  EXPECT_TRUE(shown(list.moreBelow));
  // Without this, the checks after the wheel could pass on a list that never needed scrolling.
  EXPECT_GT(lastRowBottom(list), banner->canvasRect().y) << "at first the last row lies below";

  wheel(list, 10000);
  const Rect viewport = list.node().canvasRect();
  EXPECT_LE(bottom(viewport), banner->canvasRect().y) << "the list ends above the banner";
  EXPECT_LE(lastRowBottom(list), bottom(viewport));
  // The bottom edge is already held against the viewport, the top edge follows: a card taller than
  // the view would fail one of the two.
  const Rect last = list.content->child(list.content->childCount() - 1).canvasRect();
  EXPECT_GE(last.y, viewport.y) << "the last card is whole";
  EXPECT_FALSE(shown(list.moreBelow));
}

}  // namespace
}  // namespace board_test
