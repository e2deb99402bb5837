#include "app/scenes/SceneKit.h"

#include "app/scenes/Clips.h"
#include "app/scenes/Style.h"
#include "engine/widgets/Builders.h"
#include "engine/widgets/Button.h"

namespace wordslice::app::kit {

engine::Node& node(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size) {
  return engine::placedChild(parent, std::move(name), at, size);
}

engine::Node& panel(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size,
                    engine::Color color, float radius) {
  return engine::filledChild(parent, std::move(name), at, size, color, radius).node();
}

engine::Text& label(engine::Node& parent, std::string name, std::string text, engine::Vec3 at,
                    engine::Vec2 size, float fontSize, engine::Color color, bool bold) {
  return engine::textChild(parent, std::move(name), std::move(text), at, size, fontSize, color,
                           bold);
}

engine::Node& button(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size,
                     engine::Color fill, std::function<void()> onClick) {
  const float radius = std::min(size.y / 2, style::kPillRadius);
  engine::Node& n = panel(parent, std::move(name), at, size, fill, radius);
  auto& b = n.addComponent<engine::Button>();
  if (onClick) b.onClick.add(std::move(onClick));
  // One line, clear of the round ends.
  const float inset = radius * 0.35f;
  label(n, "Label", "", {}, {size.x - 2 * inset, size.y}, style::kButtonSize, style::kWhite, true)
      .wrap = false;
  return n;
}

engine::Text& buttonLabel(engine::Node& button) {
  return *button.find("Label")->component<engine::Text>();
}

engine::Animation& animated(engine::Node& n) {
  auto& anim = n.addComponent<engine::Animation>();
  anim.library = gameClips();
  return anim;
}

engine::Node& window(engine::Node& parent, std::string name, engine::Vec2 cardSize) {
  engine::Node& w = panel(parent, std::move(name), {},
                          {engine::kCanvasWidth, engine::kCanvasHeight}, style::kShade);
  panel(w, "Dialog", {}, cardSize, style::kCard, style::kRadius);
  animated(w);
  w.setActive(false);
  return w;
}

}  // namespace wordslice::app::kit
