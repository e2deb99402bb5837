/*
 * Captions the rules dialog once, at start, so a later change of language does not reach an open
 * dialog.
 */
#include "game/scenes/RulesDialog.h"

#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void RulesDialog::start() {
  using T = GameTables;
  const auto lang = LanguageChoice::language();
  setCaption(title, T::rulesTitle[lang]);
  setCaption(rules, T::rulesText[lang]);
  setCaption(okLabel, T::okText[lang]);
}

}  // namespace wordslice
