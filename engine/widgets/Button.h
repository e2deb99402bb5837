#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  // A tap on the button while it is not interactable: it does nothing, but a
  // listener may show that it is shut (a locked level shakes). The tap does
  // not count as taken.
  Event<> onRefusedTap;

  // Whether a tap on it means anything: it acts, or says it will not.
  bool hearsTaps() const { return interactable || onRefusedTap.size() > 0; }

 protected:
  bool takeTap() override {
    if (!interactable) {
      onRefusedTap.invoke();
      return false;
    }
    onClick.invoke();
    return true;
  }
};

}  // namespace engine
