/*
 * Offers, confirms and carries out a progress reset for the current language. start reveals the
 * button once enough levels are finished, and clearProgress empties that language's entries and
 * leaves those of the other languages alone.
 */
#include "game/scenes/ProgressReset.h"

#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void ProgressReset::start() {
  using T = GameTables;
  const auto lang = LanguageChoice::language();
  setCaption(resetLabel, T::resetText[lang]);
  setCaption(title, T::resetText[lang]);
  setCaption(warning, T::eraseWarningText[lang]);
  setCaption(okLabel, T::okText[lang]);
  progress.load();
  // With levelsToOffer at 1, a count of 0 leaves the button untouched and 1 shows it.
  if (progress.finishedLevels[lang] >= levelsToOffer) {
    setActive(resetButton, true);
    playFirst(resetButton.get(), "ResetButtonStart");
  }
}

void ProgressReset::showConfirmation() {
  setActive(confirmWindow, true);
  playFirst(confirmWindow.get(), "problempurchase_anim");
}

void ProgressReset::clearProgress() {
  const auto lang = LanguageChoice::language();
  progress.load();
  progress.finishedLevels[lang] = 0;
  progress.sliceHintWords[lang].clear();
  progress.foundWords[lang].clear();
  progress.wordHintWords[lang].clear();
  progress.sliceHintDepths[lang].clear();
  progress.save();
  playFirst(resetButton.get(), "ResetButtonStop");
}

}  // namespace wordslice
