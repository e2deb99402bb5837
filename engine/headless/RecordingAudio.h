#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine::headless {

// Remembers what was played and stopped; a source counts as playing from
// play() until stop().
class RecordingAudio final : public AudioOutput {
 public:
  struct Call {
    enum class Kind { Play, Stop } kind;
    AudioSourceId source;
    std::string clip;
  };

  void play(AudioSourceId source, const std::string& clip, float volume) override;
  void stop(AudioSourceId source) override;
  bool isPlaying(AudioSourceId source) const override;

  const std::vector<Call>& calls() const { return calls_; }
  int playsOf(const std::string& clip) const;

 private:
  std::vector<Call> calls_;
  std::map<AudioSourceId, std::string> playing_;
};

// Remembers the links the game opened.
class RecordingLinks final : public LinkOpener {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine::headless
