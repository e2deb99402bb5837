/*
 * Keeps the two sound icons and the stored sound setting in step with one flag.
 */
#include "game/scenes/ButtonSoundLogic.h"

#include "game/common/SceneTools.h"

namespace wordslice {

void ButtonSoundLogic::start() {
  newsaves.LoadSave();
  soundFlags = newsaves.sound;
  ShowIcons();
}

void ButtonSoundLogic::IftrueOrfalse() {
  // Reloaded because the save below writes the whole record, not just the sound setting.
  newsaves.LoadSave();
  soundFlags = !soundFlags;
  ShowIcons();
  newsaves.sound = soundFlags;
  newsaves.ValueSave();
}

void ButtonSoundLogic::ShowIcons() {
  setActive(iftrue, soundFlags);
  setActive(ifalse, !soundFlags);
}

}  // namespace wordslice
