#include "game/scenes/SceneLoader.h"

#include "engine/scene/World.h"

namespace wordslice {

void SceneLoader::load(int i) { world().loadScene(i); }

void SceneLoader::loadLanguageChoice(int i) {
  progress.load();
  progress.chosenLanguage = -1;
  progress.save();
  world().loadScene(i);
}

}  // namespace wordslice
