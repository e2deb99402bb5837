#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// Shows value / maxValue by the width of `fill`, which grows from the left
// edge of the slider's rectangle.
class Slider : public Component {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Handle<Node> fill;

  float normalized() const;

 protected:
  void applyLayout() override;
};

}  // namespace engine
