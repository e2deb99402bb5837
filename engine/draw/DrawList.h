#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextFit.h"

namespace engine {

class Node;
class World;

struct FillRect {
  Rect rect;
  Color color;
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor{0, 0, 0, 0};
  friend bool operator==(const FillRect&, const FillRect&) = default;
};
struct SpriteQuad {
  Rect rect;
  SpritePtr sprite;
  Color color;
  float cornerRadius = 0;
  bool preserveAspect = false;
  float borderWidth = 0;
  Color borderColor{0, 0, 0, 0};
  friend bool operator==(const SpriteQuad&, const SpriteQuad&) = default;
};
// A label as its layout fitted it: the lines are drawn as they are, none
// broken again.
struct TextRun {
  Rect rect;
  std::string text;  // the label's text, for readers of the list
  TextLayout layout;
  bool bold = false;
  Color color;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  // The node's accumulated scale: the text is laid out in the unscaled
  // rectangle, then drawn scaled (a label in a popping window).
  Vec2 scale{1, 1};
  friend bool operator==(const TextRun&, const TextRun&) = default;
};
// Where line `index` of a run lies on the canvas, its indent left out.
Rect lineRect(const TextRun& run, std::size_t index);

struct PushClip {
  Rect rect;  // already intersected with the enclosing clip
  friend bool operator==(const PushClip&, const PushClip&) = default;
};
struct PopClip {
  friend bool operator==(const PopClip&, const PopClip&) = default;
};

using DrawCommand = std::variant<FillRect, SpriteQuad, TextRun, PushClip, PopClip>;

// What one frame would draw, in canvas coordinates: the tree in tree order,
// then the open modals from the bottom one up (see Modal). Backends only
// rasterise it; tests read it.
class DrawList {
 public:
  void build(const World& world);
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  void add(const Node& node, float opacity, const Rect& clip);
  std::vector<DrawCommand> commands_;
  const Node* layer_ = nullptr;  // the modal being drawn, if any
};

// The node whose button or toggle takes a tap at `canvasPoint`: the topmost
// raycast target under the point (inside every clip), then its nearest
// ancestor-or-self with an enabled control. Null if that control is not
// interactable or there is none. While a modal is open, only what is drawn
// in the topmost one can take the tap.
Node* hitTest(const World& world, Vec2 canvasPoint);

}  // namespace engine
