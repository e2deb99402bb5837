/*
 * Plays and stops a clip under an id requested at the first play, so stopping an unplayed source
 * does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Services.h"

namespace engine {

AudioSourceId AudioSource::id() {
  if (id_ == 0) id_ = services().newAudioSourceId();
  return id_;
}

void AudioSource::play() { services().audio().play(id(), clip, volume); }

void AudioSource::stop() {
  if (id_ != 0) services().audio().stop(id_);
}

}  // namespace engine
