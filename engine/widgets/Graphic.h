#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn in the node's rectangle. A raycast target takes taps for
// the control on its node or its nearest ancestor.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

}  // namespace engine
