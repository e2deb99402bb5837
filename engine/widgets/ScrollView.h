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
  Handle<Node> content;
  bool vertical = true;
  bool horizontal = false;

  Vec2 offset() const { return offset_; }
  void scrollBy(Vec2 delta);
  void scrollTo(Vec2 offset);

 protected:
  void applyLayout() override;

 private:
  Vec2 clamped(Vec2 o) const;
  Vec2 offset_;
};

}  // namespace engine
