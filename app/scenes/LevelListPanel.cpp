/*
 * Builds the level list that covers the game board, and the template for the buttons in it. The
 * panel function lays out the heading and a scrolling three-column grid, then gives the LevelList
 * component the grid's content node, the button template, the clips, the level count and the
 * preview pictures. No level button is created here. The template makes a blank card and stores
 * handles to its parts in a LevelButton component, so captions, progress and marks can be set
 * without searching the node tree.
 */
#include "app/scenes/LevelListPanel.h"

#include <algorithm>

#include "app/scenes/Clips.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/Style.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "game/levelpack/LevelPack.h"
#include "game/scenes/BackKeyControl.h"
#include "game/scenes/ClickSound.h"

namespace wordslice::app {
namespace {

using engine::Node;

// Shared by the card, its lock shade and the grid's cell size, which must agree for the shade to
// cover the card and the card to fill its cell.
constexpr float kButton = 300;  // a grid cell; the cells keep a gap between them

// Makes a round badge: a corner radius of half the size turns the square into a circle, and the
// glyph scales with it, so size 64 gives radius 32 and a font size of 38.4.
engine::Image& mark(Node& parent, const std::string& name, engine::Vec3 at, float size,
                    engine::Color color, const char* glyph) {
  Node& m = kit::panel(parent, name, at, {size, size}, color, size / 2);
  m.component<engine::Image>()->raycastTarget = false;
  kit::label(m, "Glyph", glyph, {}, {size, size}, size * 0.6f, style::kWhite, true);
  return *m.component<engine::Image>();
}

// Where there is no back key, a control beside the heading does what the key
// does in the game scene: it goes back to the menu.
void backControl(Node& root, Node& panel) {
  // Both components are looked up on the root at the moment of the tap, not while the scene is
  // built, so they may be added after this panel. One that is absent is skipped.
  Node& back = kit::button(panel, paths::kLevelListBack.name(), {-455, -830, 0}, {120, 110},
                           style::kAccent, [&root] {
                             if (auto* click = root.component<ClickSound>()) click->reloadAndPlay();
                             if (auto* key = root.component<BackKeyControl>()) key->goBack();
                           });
  kit::buttonLabel(back).text = "‹";
  kit::buttonLabel(back).fontSize = 90;
  kit::anchored(back, kit::Edge::kTop);
}

}  // namespace

engine::Template levelButtonTemplate() {
  return [](Node& parent) -> Node& {
    Node& b =
        kit::panel(parent, "LevelButton", {}, {kButton, kButton}, style::kCard, style::kRadius);
    auto& content = b.addComponent<LevelButton>();
    content.button = b.addComponent<engine::Button>();
    Node& preview = kit::panel(b, "Preview", {0, -30, 0}, {170, 170}, style::kWhite, 24);
    preview.component<engine::Image>()->raycastTarget = false;
    preview.component<engine::Image>()->preserveAspect = true;
    content.preview = preview.component<engine::Image>();
    content.caption =
        kit::label(b, "Caption", "", {0, 82, 0}, {280, 50}, style::kSmallSize, style::kInk, true);
    Node& bar = kit::panel(b, "Progress", {0, 125, 0}, {220, 18}, style::kUnchosen, 9);
    // Zero width makes the bar start empty; the slider below takes this node as its fill.
    Node& fill = kit::panel(bar, "Fill", {}, {0, 18}, style::kGood, 9);
    fill.component<engine::Image>()->raycastTarget = false;
    auto& slider = bar.addComponent<engine::Slider>();
    slider.fill = fill;
    content.progressBar = slider;
    // Both marks share one corner of the card: 110 plus a radius of 32 reaches 142, 8 units inside
    // the card's half width of 150. Shown together, they would overlap.
    content.finishedMark = mark(b, "Finished", {110, -110, 0}, 64, style::kGood, "✓");
    content.finishedMark->node().setActive(false);
    content.currentMark = mark(b, "Current", {110, -110, 0}, 64, style::kPlay, "▶");
    // The lock: a shade over the card with a padlock on it.
    Node& lock =
        kit::panel(b, "Lock", {}, {kButton, kButton}, {0.2f, 0.2f, 0.28f, 0.55f}, style::kRadius);
    lock.component<engine::Image>()->raycastTarget = false;
    // The padlock is stacked from back to front: the hole covers the middle of the shackle,
    // leaving sides (70 - 42) / 2 = 14 thick, and the body hides the lower ends of both. The
    // LevelLocked clip finds the moving part by the path "Lock/Shackle", so these two node names
    // must stay in step with it.
    kit::panel(lock, "Shackle", {0, -40, 0}, {70, 80}, style::kWhite, 35);
    kit::panel(lock, "Hole", {0, -32, 0}, {42, 60}, {0.45f, 0.45f, 0.5f, 1}, 21);
    kit::panel(lock, "Body", {0, 10, 0}, {100, 76}, style::kWhite, 14);
    lock.setActive(false);
    content.lock = lock;
    return b;
  };
}

// The list returned is only partly connected: buildGameScene still has to set its board
// controller, tile components, containers and windows. It also calls this last, so that the panel
// lies in front of the board.
LevelList& levelListPanel(Node& root) {
  Node& panel = kit::panel(root, paths::kLevelPanel.name(), {},
                           {engine::kCanvasWidth, engine::kCanvasHeight}, style::kBackground);
  kit::anchored(panel, kit::Edge::kFill);
  auto& list = panel.addComponent<LevelList>();
  list.panel = panel;
  list.heading = kit::label(panel, "Caption", "", {0, -830, 0}, {700, 110}, style::kHeadingSize,
                            style::kInk, true);
  kit::anchored(list.heading->node(), kit::Edge::kTop);
  if (!root.world().services().hasBackKey()) backControl(root, panel);

  // The list ends above the banner's strip, so its last row scrolls fully
  // into view.
  constexpr float kTop = -740;
  constexpr float kBottom = engine::kCanvasHeight / 2 - engine::ads::kBannerStripHeight;
  const engine::Vec2 view{engine::kCanvasWidth, kBottom - kTop};
  // Height and centre both come from the two edges, so moving one edge keeps them consistent: a
  // bottom at 800 would give a height of 1540 and a centre at 30.
  Node& viewport = kit::node(panel, paths::kLevels.name(), {0, (kTop + kBottom) / 2, 0}, view);
  kit::anchored(viewport, kit::Edge::kBoth);
  auto& scroll = viewport.addComponent<engine::ScrollView>();
  Node& content = kit::node(viewport, part::kContent, {}, view);
  scroll.content = content;
  auto& grid = content.addComponent<engine::GridLayout>();
  // Three cells and the two gaps of 24 between them take 948 units across, before padding.
  grid.cellSize = kButton;
  grid.columns = 3;
  grid.spacing = {24, 24};
  grid.padding = 24;
  kit::scrollCues(viewport, style::kBackground);
  list.buttonContainer = content;
  list.buttonTemplate = levelButtonTemplate();
  list.clips = gameClips();  // a locked level shakes when tapped

  engine::Resources& resources = root.world().services().resources();
  const int levels = countLevels(resources);
  if (levels > kMaxLevels) {
    root.world().services().log().info("the level pack has " + std::to_string(levels) +
                                       " levels; the game plays the first " +
                                       std::to_string(kMaxLevels) + " and leaves the rest");
  }
  // The capped count is stored first because the previews are requested with it; a pack larger
  // than the limit gets no previews for the levels left out.
  list.levelCount = std::min(levels, kMaxLevels);
  list.previews = levelPreviews(resources, list.levelCount);
  return list;
}

}  // namespace wordslice::app
