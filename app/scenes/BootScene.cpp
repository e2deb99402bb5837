#include "app/scenes/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/scenes/Click.h"
#include "game/scenes/DontDestroySound.h"

namespace wordslice::app {

// Shows nothing: it makes the sound object that lives for the whole run, and
// goes on to the language scene at once.
engine::Node& buildBootScene(engine::World& world, const SceneSetup& /*setup*/) {
  engine::Node& root = world.createRoot("Boot");
  root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  if (world.findByName(Click::kSoundObject) == nullptr) {  // coming back here keeps the one
    engine::Node& sound = world.createRoot(Click::kSoundObject);
    sound.addComponent<engine::AudioSource>().clip = kClickSound;
    sound.addComponent<DontDestroySound>();
  }
  world.loadScene(kLanguageScene);
  return root;
}

}  // namespace wordslice::app
