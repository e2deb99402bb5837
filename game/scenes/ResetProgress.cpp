/*
 * Offers and carries out a progress reset for the current language only; entries of the other
 * languages stay as stored.
 */
#include "game/scenes/ResetProgress.h"

#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void ResetProgress::start() {
  using T = TranslateVariableText;
  const auto lang = LangList::language();
  setCaption(textReset, T::m_reset[lang]);
  setCaption(uppanel, T::m_reset[lang]);
  setCaption(reglament, T::m_eraseWarning[lang]);
  setCaption(ok, T::m_ok[lang]);
  newsaves.LoadSave();
  // With value 1, no completed level leaves the button alone and one brings it up. Nothing here
  // hides it, so the scene must start it inactive.
  if (newsaves.progress_ended_levels[lang] >= value) {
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
  // Loads the record afresh, so that the save below changes only the entries cleared here.
  newsaves.LoadSave();
  newsaves.progress_ended_levels[lang] = 0;
  newsaves.indexTakeHintSmall[lang].clear();
  newsaves.indexSolvedWords[lang].clear();
  newsaves.indexTakeHint[lang].clear();
  newsaves.iTHS[lang].clear();
  newsaves.ValueSave();
  playFirst(ResetButton.get(), "ResetButtonStop");
}

}  // namespace wordslice
