/*
 * Holds the on state and mirrors it in the checkmark; a tap flips it through setIsOn() unless
 * switching off is not allowed.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Node.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (isOn_ == on) return;
  // State and checkmark change before the listeners run, so they see the new value.
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showCheckmark();
}

void Toggle::tap() {
  if (isOn_ && !allowSwitchOff) {
    onValueChanged.invoke(true);  // chosen again: listeners may still act on it
    return;
  }
  setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
  if (Node* mark = checkmark.get()) mark->setActive(isOn_);
}

}  // namespace engine
