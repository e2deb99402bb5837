#pragma once

#include "engine/scene/Template.h"
#include "game/scenes/MainMenu.h"

namespace wordslice {

// Puts the template of the tile size chosen in the menu in use: small for -1,
// big for 1; any other size keeps the normal one the scene set.
inline void useTileSize(engine::Template& inUse, const engine::Template& big,
                        const engine::Template& small) {
  if (MainMenu::tileSize == -1) {
    inUse = small;
  } else if (MainMenu::tileSize == 1) {
    inUse = big;
  }
}

}  // namespace wordslice
