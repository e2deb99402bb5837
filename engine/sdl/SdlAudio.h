#pragma once

#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/Audio.h"

namespace engine::sdl {

// Sound through SDL2_mixer: each audio source plays on a mixer channel of its
// own while it sounds. Clips are read through the game's resources and kept.
// The mixer opens at the first sound; if the machine has no audio device the
// game plays silently and says so once in the log.
class SdlAudio final : public AudioOutput {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(AudioSourceId source, const std::string& clip, float volume) override;
  void stop(AudioSourceId source) override;
  bool isPlaying(AudioSourceId source) const override;

 private:
  bool ready();
  Mix_Chunk* chunk(const std::string& clip);
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<AudioSourceId, Voice> voices_;
  std::map<int, AudioSourceId> owners_;  // channel -> the source that played on it last
  bool tried_ = false;
  bool open_ = false;
};

}  // namespace engine::sdl
