/*
 * Starts or stops the click sound. The static soundOn, set by whichever instance started last,
 * lets play() run without an instance or a file read; reloadAndPlay() reads the switch anew but
 * does not update soundOn.
 */
#include "game/scenes/ClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace wordslice {

void ClickSound::start() {
  progress.load();
  soundOn = progress.sound;
}

void ClickSound::play() { playOrStop(soundOn); }

void ClickSound::reloadAndPlay() {
  progress.load();
  playOrStop(progress.sound);
}

// The object is looked up on each call, so no pointer to it is held between clicks.
void ClickSound::playOrStop(bool on) {
  engine::Node* sound = engine::services().world().findByName(kSoundObject);
  engine::AudioSource* source =
      sound != nullptr ? sound->componentInChildren<engine::AudioSource>() : nullptr;
  if (source == nullptr) return;
  if (on) {
    source->play();
  } else {
    source->stop();
  }
}

}  // namespace wordslice
