#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace wordslice {

// The title: shows the game's name for a moment, then goes on (a tap on the
// screen goes on at once, through a SceneLoader control).
class SplashScreen : public engine::Component {
 public:
  int nextScene = -1;  // the menu, set by the scene data
  float seconds = 1.6f;

 protected:
  void start() override { startRoutine(goOn()); }

 private:
  engine::Routine goOn();
};

}  // namespace wordslice
