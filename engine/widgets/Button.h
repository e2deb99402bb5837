#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;

 protected:
  bool takeTap() override {
    if (!interactable) return false;
    onClick.invoke();
    return true;
  }
};

}  // namespace engine
