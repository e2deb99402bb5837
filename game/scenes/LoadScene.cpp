#include "game/scenes/LoadScene.h"

#include "engine/scene/World.h"

namespace wordslice {

void LoadScene::Loadingnext(int i) { world().loadScene(i); }

void LoadScene::LoadingLangScene(int i) {
  newsaves.LoadSave();
  newsaves.languageCount = -1;
  newsaves.ValueSave();
  world().loadScene(i);
}

}  // namespace wordslice
