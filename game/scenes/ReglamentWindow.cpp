/*
 * Sets the title, the rules and the OK label once, at start, from tables indexed by the current
 * language.
 */
#include "game/scenes/ReglamentWindow.h"

#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void ReglamentWindow::start() {
  using T = GameTables;
  const auto lang = LangList::language();
  setCaption(uppanel, T::rulesTitle[lang]);
  setCaption(reglament, T::rulesText[lang]);
  setCaption(ok, T::okText[lang]);
}

}  // namespace wordslice
