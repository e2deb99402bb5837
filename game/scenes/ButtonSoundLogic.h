#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The sound switch of the menu, with one icon for on and one for off.
class ButtonSoundLogic : public engine::Component {
 public:
  ProgressRecord newsaves;
  engine::Handle<engine::Node> iftrue;
  engine::Handle<engine::Node> ifalse;

  // Flips the switch and stores it.
  void IftrueOrfalse();

 protected:
  void start() override;

 private:
  void ShowIcons();
  bool soundFlags = true;
};

}  // namespace wordslice
