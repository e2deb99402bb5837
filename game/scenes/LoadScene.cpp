/*
 * Loads scenes by number; one path first stores -1, no language, in the save.
 */
#include "game/scenes/LoadScene.h"

#include "engine/scene/World.h"

namespace wordslice {

void LoadScene::Loadingnext(int i) { world().loadScene(i); }

void LoadScene::LoadingLangScene(int i) {
  newsaves.load();
  newsaves.chosenLanguage = -1;
  newsaves.save();
  world().loadScene(i);
}

}  // namespace wordslice
