/*
 * Chooses between the boot scene, a build index and a scene name, restoring the saved language
 * before a scene that was asked for.
 */
#include "app/FirstScene.h"

#include <charconv>
#include <optional>

#include "app/scenes/Scenes.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice::app {

void requestFirstScene(engine::World& world, const std::string& scene) {
  if (scene.empty()) {
    world.loadScene(kBootScene);
    return;
  }
  // With no save file, or none that loads, the language is left as it is.
  const bool saved = engine::services().fileExists(SaveStore::savePath());
  if (const auto stored = saved ? SaveStore::load() : std::nullopt)
    LanguageChoice::useStoredLanguage(stored->chosenLanguage);
  int index = 0;
  const char* end = scene.data() + scene.size();
  // "3" loads by index; "3a" stops short of the end and is taken as a name.
  if (auto [ptr, ec] = std::from_chars(scene.data(), end, index); ec == std::errc{} && ptr == end) {
    world.loadScene(index);
  } else {
    world.loadScene(scene);
  }
}

}  // namespace wordslice::app
