#pragma once

#include <string>

namespace wordslice::app {

// Values of the build that are settings rather than constants in the code.
struct Settings {
  // The store's package name of the game.
  std::string applicationIdentifier = "org.wordslice.game";
};

}  // namespace wordslice::app
