/*
 * Loads scenes by build index; loadLanguageChoice first saves -1, which counts as no language
 * chosen.
 */
#include "game/scenes/SceneLoader.h"

#include "engine/scene/World.h"

namespace wordslice {

void SceneLoader::load(int buildIndex) { world().loadScene(buildIndex); }

void SceneLoader::loadLanguageChoice(int buildIndex) {
  progress.load();
  progress.chosenLanguage = -1;
  progress.save();
  world().loadScene(buildIndex);
}

}  // namespace wordslice
