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
