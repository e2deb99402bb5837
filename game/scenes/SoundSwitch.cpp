/*
 * Mirrors the stored sound flag in soundOn_ and shows the matching icon.
 */
#include "game/scenes/SoundSwitch.h"

#include "game/common/SceneTools.h"

namespace wordslice {

void SoundSwitch::start() {
  progress.load();
  soundOn_ = progress.sound;
  showIcons();
}

void SoundSwitch::toggle() {
  progress.load();
  // Flips the state on display; the load only refreshes the other fields.
  soundOn_ = !soundOn_;
  showIcons();
  progress.sound = soundOn_;
  progress.save();
}

void SoundSwitch::showIcons() {
  setActive(onIcon, soundOn_);
  setActive(offIcon, !soundOn_);
}

}  // namespace wordslice
