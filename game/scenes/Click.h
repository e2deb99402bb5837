#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The click sound of buttons and tiles. It plays on the first audio source
// of the object named "soundgame", which lives across scenes.
class Click : public engine::Component {
 public:
  static constexpr const char* kSoundObject = "soundgame";

  ProgressRecord newsaves;
  // The sound switch as a Click component last read it.
  static inline bool souStatus = false;

  // Plays the click if souStatus is on, else stops it.
  static void ClickSou();
  // The same, with the switch read afresh from the save file.
  void ClickSou2();

 protected:
  void start() override;

 private:
  static void PlayOrStop(bool on);
};

}  // namespace wordslice
