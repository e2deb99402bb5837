#pragma once

#include "engine/scene/Component.h"
#include "game/common/SceneIndex.h"

namespace wordslice {

// The device's back key: one scene back, or quit from the main menu.
class AndroidBackButton : public engine::Component {
 public:
  // The build index where the back key quits the game.
  static constexpr int kQuitScene = kMenuScene;

 protected:
  void start() override;
  void update() override;

 private:
  int numScene = 0;
};

}  // namespace wordslice
