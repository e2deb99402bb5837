#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace wordslice {

// Holds the level-complete sound's event; the scene adds the listeners.
class SoundClass : public engine::Component {
 public:
  class Sound : public engine::Event<> {};
  Sound soundS;
};

}  // namespace wordslice
