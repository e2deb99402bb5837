/*
 * Wraps the engine's child builders in the game's own look. Panels are the base: buttons, windows,
 * their cards and the scroll cues are made of them, so a change to `panel` reaches them all.
 * Builders return the new node or component, which lets callers adjust it or nest the calls.
 * Windows and scroll cues are built inactive, to be shown later.
 */
#include "app/scenes/SceneKit.h"

#include "app/scenes/Clips.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/Style.h"
#include "engine/scene/World.h"
#include "engine/widgets/Builders.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace wordslice::app::kit {

// The root must carry this name, since the paths in NodePaths.h start from it.
engine::Node& canvas(engine::World& world) {
  engine::Node& root = world.createRoot(std::string(paths::kCanvas.name()));
  root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  engine::anchor(root, Edge::kFill);
  return root;
}

// Returns the node it was given, so it can wrap the call that builds one.
engine::Node& anchored(engine::Node& node, Edge edge) {
  engine::anchor(node, edge);
  return node;
}

engine::Node& node(engine::Node& parent, std::string_view name, engine::Vec3 at,
                   engine::Vec2 size) {
  return engine::placedChild(parent, std::string(name), at, size);
}

engine::Node& panel(engine::Node& parent, std::string_view name, engine::Vec3 at, engine::Vec2 size,
                    engine::Color color, float radius) {
  return engine::filledChild(parent, std::string(name), at, size, color, radius).node();
}

engine::Text& label(engine::Node& parent, std::string_view name, std::string text, engine::Vec3 at,
                    engine::Vec2 size, float fontSize, engine::Color color, bool bold) {
  return engine::textChild(parent, std::string(name), std::move(text), at, size, fontSize, color,
                           bold);
}

engine::Node& button(engine::Node& parent, std::string_view name, engine::Vec3 at,
                     engine::Vec2 size, engine::Color fill, std::function<void()> onClick) {
  // The ends are half circles until the height passes twice kPillRadius; from there the radius
  // stays the same.
  const float radius = std::min(size.y / 2, style::kPillRadius);
  engine::Node& n = panel(parent, name, at, size, fill, radius);
  n.component<engine::Image>()->minimumTouch = {engine::kMinimumTouch, engine::kMinimumTouch};
  auto& b = n.addComponent<engine::Button>();
  // An empty function adds no handler, since calling one would throw.
  if (onClick) b.onClick.add(std::move(onClick));
  // One line, clear of the round ends.
  const float inset = radius * 0.35f;
  label(n, part::kLabel, "", {}, {size.x - 2 * inset, size.y}, style::kButtonSize, style::kWhite,
        true)
      .wrap = false;
  return n;
}

// Only for a node that has a kLabel child with a Text, as `button` makes it; neither lookup is
// checked for null.
engine::Text& buttonLabel(engine::Node& button) {
  return *button.find(part::kLabel)->component<engine::Text>();
}

// Adds a component on each call; `window` already calls this for its own node.
engine::Animation& animated(engine::Node& n) {
  auto& anim = n.addComponent<engine::Animation>();
  anim.library = gameClips();
  return anim;
}

engine::Node& window(engine::Node& parent, std::string_view name, engine::Vec2 cardSize,
                     int layer) {
  engine::Node& w =
      panel(parent, name, {}, {engine::kCanvasWidth, engine::kCanvasHeight}, style::kShade);
  engine::anchor(w, Edge::kFill);
  w.addComponent<engine::Modal>().layer = layer;
  panel(w, part::kDialog, {}, cardSize, style::kCard, style::kRadius);
  animated(w);
  // Comes last, once the card and the animation are in place; whoever opens the window must
  // activate it.
  w.setActive(false);
  return w;
}

}  // namespace wordslice::app::kit

namespace wordslice::app::kit {

namespace {

// A scroll cue's fading band: so many strips of so many pixels.
constexpr int kStrips = 10;
constexpr float kStrip = 9;
constexpr float kBand = kStrips * kStrip;

// A band that fades from clear to `edge` towards one side: strips of rising
// opacity, none of which takes a tap.
engine::Node& fade(engine::Node& viewport, std::string_view name, float y, bool towardsTop,
                   engine::Color edge) {
  const float width = viewport.size().x;
  engine::Node& band = node(viewport, name, {0, y, 0}, {width, kBand});
  // Towards the top, strip 0 is centred at -40.5 and strip 9 at 40.5, which fills the band of 90
  // exactly; the other direction mirrors this.
  for (int i = 0; i < kStrips; ++i) {
    // Strip 0 lies at the edge, the most opaque.
    const float at =
        (towardsTop ? -1.0f : 1.0f) * ((kStrips - 1) / 2.0f - static_cast<float>(i)) * kStrip;
    // Opacity falls from 0.9 at strip 0 to 0.09 at strip 9.
    const float alpha = 0.9f * static_cast<float>(kStrips - i) / kStrips;
    engine::Node& strip = panel(band, "Strip" + std::to_string(i), {0, at, 0}, {width, kStrip},
                                {edge.r, edge.g, edge.b, alpha});
    strip.component<engine::Image>()->raycastTarget = false;
  }
  band.setActive(false);
  return band;
}

}  // namespace

void scrollCues(engine::Node& viewport, engine::Color edge) {
  auto* scroll = viewport.component<engine::ScrollView>();
  // Without a ScrollView on the node nothing is built.
  if (scroll == nullptr) return;
  const engine::Vec2 view = viewport.size();
  // The shift by half a band keeps it inside the view: with a height of 1000 the centre is -455
  // and the band covers -500 to -410.
  scroll->moreAbove = fade(viewport, "MoreAbove", -view.y / 2 + kBand / 2, true, edge);
  scroll->moreBelow = fade(viewport, "MoreBelow", view.y / 2 - kBand / 2, false, edge);
  engine::Node& thumb = panel(viewport, "Thumb", {}, {12, engine::ScrollView::kMinThumb},
                              {style::kSoftInk.r, style::kSoftInk.g, style::kSoftInk.b, 0.6f}, 6);
  // Lets touches pass through the thumb to what lies under it.
  thumb.component<engine::Image>()->raycastTarget = false;
  thumb.setActive(false);
  scroll->thumb = thumb;
}

}  // namespace wordslice::app::kit
