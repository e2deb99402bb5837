#pragma once

#include <set>
#include <string>

#include "engine/platform/Audio.h"

namespace engine::web {

// Sound through Web Audio: each audio source plays one clip at a time. A
// clip is read through the game's resources and decoded by the browser once.
// Browsers let a page sound only after a gesture, so nothing plays before the
// first tap (page.js makes the audio context then).
class WebAudio final : public AudioOutput {
 public:
  void play(AudioSourceId source, const std::string& clip, float volume) override;
  void stop(AudioSourceId source) override;
  bool isPlaying(AudioSourceId source) const override;

 private:
  std::set<std::string> unreadable_;  // told once
};

// Opens https and http links in a new tab; the rest are logged and left.
class WebLinks final : public LinkOpener {
 public:
  void open(const std::string& url) override;
};

}  // namespace engine::web
