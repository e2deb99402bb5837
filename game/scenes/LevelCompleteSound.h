#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace wordslice {

// Holds the level-complete sound's event; the scene adds the listeners.
class LevelCompleteSound : public engine::Component {
 public:
  class Played : public engine::Event<> {};
  Played played;
};

}  // namespace wordslice
