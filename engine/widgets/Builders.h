#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// The three ways every piece of scene data starts: a placed node, a filled
// rectangle, a label.
namespace engine {

inline Node& placedChild(Node& parent, std::string name, Vec3 at, Vec2 size) {
  Node& n = parent.addChild(std::move(name));
  n.setLocalPosition(at);
  n.setSize(size);
  return n;
}

// A child filled with a colour: an Image without a sprite.
inline Image& filledChild(Node& parent, std::string name, Vec3 at, Vec2 size, Color color,
                          float cornerRadius = 0) {
  auto& image = placedChild(parent, std::move(name), at, size).addComponent<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

// A child label filling its rectangle.
inline Text& textChild(Node& parent, std::string name, std::string text, Vec3 at, Vec2 size,
                       float fontSize, Color color, bool bold = false) {
  auto& t = placedChild(parent, std::move(name), at, size).addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
  return t;
}

}  // namespace engine
