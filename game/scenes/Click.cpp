/*
 * Plays or stops the click sound according to the switch. start() fills a flag shared by every
 * instance, which ClickSou() uses without touching the file; ClickSou2() reloads the record and
 * leaves the shared flag as it was.
 */
#include "game/scenes/Click.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace wordslice {

void Click::start() {
  newsaves.load();
  souStatus = newsaves.sound;
}

void Click::ClickSou() { PlayOrStop(souStatus); }

void Click::ClickSou2() {
  newsaves.load();
  PlayOrStop(newsaves.sound);
}

void Click::PlayOrStop(bool on) {
  engine::Node* sound = engine::services().world().findByName(kSoundObject);
  engine::AudioSource* source =
      sound != nullptr ? sound->componentInChildren<engine::AudioSource>() : nullptr;
  // Without the sound object or an audio source on it, a click is silent.
  if (source == nullptr) return;
  if (on) {
    source->play();
  } else {
    source->stop();
  }
}

}  // namespace wordslice
