/*
 * Fills the rules dialog's title, text and button once at start, each from its own table at the
 * current language's index.
 */
#include "game/scenes/ReglamentWindow.h"

#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void ReglamentWindow::start() {
  using T = TranslateVariableText;
  const auto lang = LangList::language();
  setCaption(uppanel, T::m_rules[lang]);
  setCaption(reglament, T::m_helpText[lang]);
  setCaption(ok, T::m_ok[lang]);
}

}  // namespace wordslice
