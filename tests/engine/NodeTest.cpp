/*
 * Checks the node tree: lookup by path and by component type, sibling order, inherited activity,
 * coordinates and reparenting. Each test builds its own small tree in a fresh world and reads it
 * back without running a frame, so these operations must take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

TEST_F(EngineTest, FindsChildrenByPathTakingTheFirstOfEachName) {
  Node& root = world().createRoot("Canvas");
  Node& tile = root.addChild("Tile");
  Node& inside = tile.addChild("ImageInside");
  Node& count = inside.addChild("countWords");
  inside.addChild("countWords");  // a second one of the same name is never found

  // A path given to a node starts at its children and leaves out its own name, while a path given
  // to the world starts with the root's name. An empty path gives the node itself.
  EXPECT_EQ(tile.find("ImageInside/countWords"), &count);
  EXPECT_EQ(world().find("Canvas/Tile/ImageInside/countWords"), &count);
  EXPECT_EQ(tile.find(""), &tile);
  EXPECT_EQ(tile.find("ImageInside/missing"), nullptr);
  EXPECT_EQ(world().find("Other/Tile"), nullptr);
}

TEST_F(EngineTest, ComponentInChildrenSearchesTheNodeFirstThenDepthFirst) {
  Node& tile = world().createRoot("Tile");
  Node& a = tile.addChild("a");
  Node& a1 = a.addChild("a1");
  Node& b = tile.addChild("b");
  auto& deep = a1.addComponent<engine::Text>();
  b.addComponent<engine::Text>();
  a.setActive(false);  // inactive nodes are searched too

  // The text under a is two levels down, yet it comes before the one on b, a direct child, because
  // a's whole branch is searched first.
  EXPECT_EQ(tile.componentInChildren<engine::Text>(), &deep);
  auto& own = tile.addComponent<engine::Text>();
  EXPECT_EQ(tile.componentInChildren<engine::Text>(), &own);
  EXPECT_EQ(tile.componentInChildren<engine::Image>(), nullptr);
}

// A lookup finds a component by its own type, never by a sibling type that
// shares its base, and by that base where the base names itself a kind.
TEST_F(EngineTest, AComponentIsFoundByItsTypeOrByTheBaseItIsFoundAs) {
  // Names no kind of its own, so it is found by its exact type and isn't taken for a Graphic.
  struct Plain : engine::Component {};
  Node& node = world().createRoot("node");
  auto& image = node.addComponent<engine::Image>();
  auto& text = node.addComponent<engine::Text>();
  auto& plain = node.addComponent<Plain>();

  EXPECT_EQ(node.component<engine::Image>(), &image);
  EXPECT_EQ(node.component<engine::Text>(), &text);
  EXPECT_EQ(node.component<Plain>(), &plain);
  // Both the image and the text are Graphics; the one added first is returned.
  EXPECT_EQ(node.component<engine::Graphic>(), &image);
  EXPECT_TRUE(text.is<engine::Graphic>());
  EXPECT_FALSE(plain.is<engine::Graphic>());
  EXPECT_EQ(node.componentInChildren<engine::Button>(), nullptr);
}

TEST_F(EngineTest, MovingAChildShiftsTheOnesInBetween) {
  Node& grid = world().createRoot("grid");
  for (const char* name : {"A", "B", "C", "D"}) grid.addChild(name);
  auto order = [&] {
    std::string s;
    for (std::size_t i = 0; i < grid.childCount(); ++i) s += grid.child(i).name();
    return s;
  };
  // The index is the place the child ends up in, counted without it: A leaves BCD and goes in at
  // 2, giving BCAD.
  grid.child(0).setSiblingIndex(2);
  EXPECT_EQ(order(), "BCAD");
  grid.child(3).setSiblingIndex(0);
  EXPECT_EQ(order(), "DBCA");
  grid.child(1).setSiblingIndex(99);  // clamped to the last position
  EXPECT_EQ(order(), "DCAB");
  EXPECT_EQ(grid.child(2).siblingIndex(), 2u);
}

TEST_F(EngineTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  Node& root = world().createRoot("root");
  Node& child = root.addChild("child");
  root.setActive(false);
  EXPECT_TRUE(child.activeSelf());
  // A node keeps its own flag when an ancestor is switched off, so it comes back by itself when
  // the ancestor does.
  EXPECT_FALSE(child.activeInHierarchy());
  root.setActive(true);
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(EngineTest, WorldPositionIsInUnitsOfAHundredCanvasPixels) {
  Node& root = world().createRoot("Canvas");  // centred on the canvas
  root.setScale({2, 2});
  Node& child = root.addChild("child");
  child.setLocalPosition({50, -25, 0});
  child.setSize({100, 40});

  // The root's scale doubles the offset: 540 + 2 * 50 = 640 and 960 - 2 * 25 = 910. World units
  // measure from the middle, so (640 - 540) / 100 = 1. The size doubles too, to 200 by 80 around
  // that centre.
  EXPECT_EQ(child.canvasCenter(), (engine::Vec3{640, 910, 0}));
  EXPECT_EQ(child.worldPosition(), (engine::Vec3{1, -0.5f, 0})) << "from the canvas's middle";
  EXPECT_EQ(child.canvasRect(), (engine::Rect{540, 870, 200, 80}));

  child.setAnimationOffset({10, 0, 0});
  // Setting the world position allows for the animation offset, so the node is drawn at the
  // target: local -10 plus offset 10 is 0. The offset is in local units, before the root's scale.
  child.setWorldPosition({0, 0, 0});
  EXPECT_NEAR(child.canvasCenter().x, 540, 1e-3);
  EXPECT_NEAR(child.canvasCenter().y, 960, 1e-3);
  EXPECT_NEAR(child.localPosition().x, -10, 1e-3);
}

TEST_F(EngineTest, ReparentingRefusesCycles) {
  Node& a = world().createRoot("a");
  Node& b = a.addChild("b");
  // b is a's own child, so the move is refused and the tree stays as it was, which the next move
  // relies on.
  EXPECT_FALSE(a.setParent(b));
  Node& c = world().createRoot("c");
  EXPECT_TRUE(b.setParent(c));
  EXPECT_EQ(c.find("b"), &b);
  EXPECT_EQ(a.childCount(), 0u);
}

}  // namespace
}  // namespace engine_test
