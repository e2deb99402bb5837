#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// Asks the player to turn the phone upright: the notice covers the scene
// while the screen is a phone held sideways, and goes when it is upright
// again. The game goes on under it.
class TurnUprightNotice : public engine::Component {
 public:
  engine::Handle<engine::Node> notice;
  engine::Handle<engine::Text> label;

 protected:
  void start() override;
  void update() override;
};

}  // namespace wordslice
