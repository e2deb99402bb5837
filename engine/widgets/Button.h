/*
 * A control that carries a click event and an interactable flag.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
};

}  // namespace engine
