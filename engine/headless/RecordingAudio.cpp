/*
 * Appends each play and stop to a list in call order and keeps a map of the sources now playing,
 * so that both the history and the present state can be asked for.
 */
#include "engine/headless/RecordingAudio.h"

#include <algorithm>

namespace engine::headless {

void RecordingAudio::play(AudioSourceId source, const std::string& clip, float /*volume*/) {
  calls_.push_back({Call::Kind::Play, source, clip});
  // A second play on the same source replaces its clip without recording a Stop.
  playing_[source] = clip;
}

void RecordingAudio::stop(AudioSourceId source) {
  calls_.push_back({Call::Kind::Stop, source, {}});
  playing_.erase(source);
}

bool RecordingAudio::isPlaying(AudioSourceId source) const { return playing_.count(source) > 0; }

int RecordingAudio::playsOf(const std::string& clip) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.kind == Call::Kind::Play && c.clip == clip;
  }));
}

}  // namespace engine::headless
