#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn in the node's rectangle. A raycast target takes taps for
// the control on its node or its nearest ancestor.
class Graphic : public Component {
 public:
  // component<Graphic>() finds an Image or a Text.
  using KindBase = Graphic;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

}  // namespace engine
