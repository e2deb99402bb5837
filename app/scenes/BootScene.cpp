#include "app/scenes/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/KeepAcrossScenes.h"

namespace wordslice::app {

// Shows nothing: it makes the sound object that lives for the whole run, and
// goes on to the language scene at once.
engine::Node& buildBootScene(engine::World& world, const SceneSetup& /*setup*/) {
  engine::Node& root = world.createRoot("Boot");
  root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  if (world.findByName(ClickSound::kSoundObject) == nullptr) {  // coming back here keeps the one
    engine::Node& sound = world.createRoot(ClickSound::kSoundObject);
    sound.addComponent<engine::AudioSource>().clip = kClickSound;
    sound.addComponent<KeepAcrossScenes>();
  }
  world.loadScene(kLanguageScene);
  return root;
}

}  // namespace wordslice::app
