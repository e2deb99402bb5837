#pragma once

#include "engine/scene/Component.h"

namespace wordslice {

// The device's back key: loads the scene that the scene data names, or quits.
// Where the platform has no back key, a control on the screen calls goBack().
class BackKeyControl : public engine::Component {
 public:
  static constexpr int kQuitGame = -1;

  // The build index the back key loads; kQuitGame: it quits the game.
  int backScene = kQuitGame;

  // What the back key does.
  void goBack();

 protected:
  void update() override;
};

}  // namespace wordslice
