#pragma once

#include <cstdint>
#include <string>

namespace engine {

using AudioSourceId = std::uint64_t;

// What a backend does with sound. Each audio source plays one clip at a time.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays `clip` (an asset path) on the source from its start.
  virtual void play(AudioSourceId source, const std::string& clip, float volume) = 0;
  virtual void stop(AudioSourceId source) = 0;
  virtual bool isPlaying(AudioSourceId source) const = 0;
};

// Opens a link outside the game (a store page, a web page).
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace engine
