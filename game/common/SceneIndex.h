#pragma once

namespace wordslice {

// Build indexes of the game's scenes, the one place they are given. The scene
// data registers each scene under its index; the components load scenes by it.
enum SceneIndex : int {
  kBootScene = 0,
  kLanguageScene = 1,
  kTitleScene = 2,
  kMenuScene = 3,
  kGameScene = 4,
  kExportScene = 5,  // loaded by its name, "TextCreatesc", from the command line
};

}  // namespace wordslice
