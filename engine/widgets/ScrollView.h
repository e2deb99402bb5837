#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// A viewport (this node's rectangle, which clips what is drawn inside it)
// over a content node that may be taller or wider. The scroll offset is how
// far the content has moved up (or left), kept within the content's extent.
class ScrollView : public Component {
 public:
  // Its node clips what it holds (the world's layout phase reads this).
  static constexpr bool kClipsSubtree = true;
  Handle<Node> content;
  bool vertical = true;
  bool horizontal = false;
  // Cues that the content scrolls up and down, children of this node drawn
  // over the content, which the view places and shows only while they mean
  // something: a thumb along the right edge, as tall as the visible part of
  // the content, while it is taller than the view; marks (a faded edge)
  // while more of it lies above and below.
  Handle<Node> thumb;
  Handle<Node> moreAbove;
  Handle<Node> moreBelow;
  static constexpr float kMinThumb = 60;   // the shortest thumb
  static constexpr float kThumbInset = 6;  // from the right edge

  Vec2 offset() const { return offset_; }
  void scrollBy(Vec2 delta);
  void scrollTo(Vec2 offset);

 protected:
  void applyLayout() override;

 private:
  Vec2 clamped(Vec2 o) const;
  void placeCues(Vec2 view, Vec2 extent);
  Vec2 offset_;
};

}  // namespace engine
