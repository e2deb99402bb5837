#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The click sound of buttons and tiles. It plays on the first audio source
// of the object named "soundgame", which lives across scenes.
class ClickSound : public engine::Component {
 public:
  static constexpr const char* kSoundObject = "soundgame";

  ProgressRecord progress;
  // The sound switch as a Click component last read it.
  static inline bool soundOn = false;

  // Plays the click if soundOn is on, else stops it.
  static void play();
  // The same, with the switch read afresh from the save file.
  void reloadAndPlay();

 protected:
  void start() override;

 private:
  static void playOrStop(bool on);
};

}  // namespace wordslice
