#pragma once

#include <string>

#include "engine/platform/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one sound asset through the platform's audio output.
class AudioSource : public Component {
 public:
  std::string clip;  // asset path of the sound
  float volume = 1;

  void play();
  void stop();

 protected:
  void onDestroy() override { stop(); }

 private:
  AudioSourceId id();
  AudioSourceId id_ = 0;
};

}  // namespace engine
