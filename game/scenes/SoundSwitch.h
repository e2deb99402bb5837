#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The sound switch of the menu, with one icon for on and one for off.
class SoundSwitch : public engine::Component {
 public:
  ProgressRecord progress;
  engine::Handle<engine::Node> onIcon;
  engine::Handle<engine::Node> offIcon;

  // Flips the switch and stores it.
  void toggle();

 protected:
  void start() override;

 private:
  void showIcons();
  bool soundOn_ = true;
};

}  // namespace wordslice
