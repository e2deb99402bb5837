/*
 * Loads the sound switch at start and shows the matching icon; each flip updates the icons and
 * saves.
 */
#include "game/scenes/ButtonSoundLogic.h"

#include "game/common/SceneTools.h"

namespace wordslice {

void ButtonSoundLogic::start() {
  newsaves.load();
  soundFlags = newsaves.sound;
  ShowIcons();
}

void ButtonSoundLogic::IftrueOrfalse() {
  // Refreshes the other fields, so the save below does not write back old ones.
  newsaves.load();
  soundFlags = !soundFlags;
  ShowIcons();
  newsaves.sound = soundFlags;
  newsaves.save();
}

void ButtonSoundLogic::ShowIcons() {
  setActive(iftrue, soundFlags);
  setActive(ifalse, !soundFlags);
}

}  // namespace wordslice
