/*
 * Runs the progress reset of one language, from the offer to the cleared save. start shows the
 * button if the finished levels reach value, Show opens the confirmation, and ClearProgress
 * empties the entries at the current language's index only.
 */
#include "game/scenes/ResetProgress.h"

#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void ResetProgress::start() {
  using T = GameTables;
  const auto lang = LangList::language();
  setCaption(textReset, T::resetText[lang]);
  setCaption(uppanel, T::resetText[lang]);
  setCaption(reglament, T::eraseWarningText[lang]);
  setCaption(ok, T::okText[lang]);
  newsaves.load();
  if (newsaves.finishedLevels[lang] >= value) {
    setActive(ResetButton, true);
    playFirst(ResetButton.get(), "ResetButtonStart");
  }
}

void ResetProgress::Show() {
  setActive(ResetWindow, true);
  playFirst(ResetWindow.get(), "problempurchase_anim");
}

void ResetProgress::ClearProgress() {
  const auto lang = LangList::language();
  // Loaded afresh so that saving the whole record keeps the latest progress of the other
  // languages.
  newsaves.load();
  newsaves.finishedLevels[lang] = 0;
  newsaves.sliceHintWords[lang].clear();
  newsaves.foundWords[lang].clear();
  newsaves.wordHintWords[lang].clear();
  newsaves.sliceHintDepths[lang].clear();
  newsaves.save();
  playFirst(ResetButton.get(), "ResetButtonStop");
}

}  // namespace wordslice
