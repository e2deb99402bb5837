#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace wordslice {

// Keeps its object (the sound object) alive across scene changes.
class KeepAcrossScenes : public engine::Component {
 protected:
  void start() override { world().keepAcrossScenes(node()); }
};

}  // namespace wordslice
