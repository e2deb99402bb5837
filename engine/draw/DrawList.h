#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextFit.h"

namespace engine {

class Node;
class TextMeasure;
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
  // The node's size before the scales of it and its parents (which clips
  // animate): the size the picture is drawn at once they are over, and the
  // one a backend decodes it at, whatever size a pop or a growing zoom draws
  // it at for a moment.
  Vec2 unscaledSize;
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
// rasterise it; tests read it. What cannot show is left out: inactive nodes,
// whole subtrees whose drawing lies off the canvas or outside the clip of
// their scroll views (a panel moved out of sight costs nothing to paint), and
// whatever an opaque fill over the whole canvas hides (the board under the
// level list).
class DrawList {
 public:
  // The labels are fitted with the measure handed in, whose version says
  // when its metrics changed (see Text::layout).
  void build(const World& world, TextMeasure& measure, std::uint64_t measureVersion);
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // The canvas it was built for, as tall as the screen was.
  const Rect& canvas() const { return canvas_; }

  // Where a node or subtree draws, corner to corner; empty when nothing.
  struct Extent {
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x0 > x1 || y0 > y1; }
    void include(const Extent& e);
  };

 private:
  // What a walk's node would draw: its own graphics and its whole subtree
  // (within the node's clip, if it clips), and how many nodes the subtree has
  // in the walk, kept in walk order.
  struct Reach {
    Extent own;
    Extent subtree;
    std::size_t nodes = 1;
    bool clips = false;  // a scroll view: what it holds is cut to its rectangle
  };
  // One build: what it was handed and how far it got. The lists stay with the
  // draw list, so that a frame reuses the room of the one before.
  class Build;
  std::vector<DrawCommand> commands_;
  Rect canvas_ = kCanvasRect;
  std::vector<Reach> reach_;
  std::vector<const Node*> modals_;  // open, noted by the world's walk
};

// The clip that a node's ancestors pass on to it: the canvas, cut to every
// scroll view above it.
Rect inheritedClip(const Node& node);

}  // namespace engine
