#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

// An on/off control. `checkmark` is shown exactly while the toggle is on.
class Toggle : public Component {
 public:
  Event<bool> onValueChanged;
  bool interactable = true;
  // A tap on a toggle that is on leaves it on unless this is set, as in a
  // group of choices where one is always chosen.
  bool allowSwitchOff = true;
  Handle<Node> checkmark;

  bool isOn() const { return isOn_; }
  // Sets the state; listeners hear of a change only.
  void setIsOn(bool on);
  // Sets the state without telling the listeners.
  void setIsOnWithoutNotify(bool on);
  // What a tap does.
  void tap();

 protected:
  void awake() override { showCheckmark(); }
  bool takeTap() override {
    if (!interactable) return false;
    tap();
    return true;
  }

 private:
  void showCheckmark();
  bool isOn_ = false;
};

}  // namespace engine
