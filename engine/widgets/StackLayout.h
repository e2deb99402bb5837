#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Places the active direct children of its node one after the other, each
// keeping its own size: top to bottom, centred horizontally, or left to
// right, centred vertically. With fitLength the node grows or shrinks along
// that axis to hold them all.
class StackLayout : public Component {
 public:
  float spacing = 0;
  float padding = 0;
  bool horizontal = false;
  bool fitLength = false;

  // Places the children now; the layout phase does it every frame.
  void arrange();

 protected:
  void applyLayout() override { arrange(); }
};

}  // namespace engine
