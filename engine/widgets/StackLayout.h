#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Places the active direct children of its node one under the other, each
// keeping its own size, centred horizontally, from the top of the node down.
class StackLayout : public Component {
 public:
  float spacing = 0;
  float padding = 0;

 protected:
  void applyLayout() override;
};

}  // namespace engine
