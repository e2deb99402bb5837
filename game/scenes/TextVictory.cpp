/*
 * Captions the victory window with the next-step text and a random praise in the current language.
 */
#include "game/scenes/TextVictory.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void TextVictory::start() {
  using T = GameTables;
  T::praiseCaptions = T::praiseTexts;
  const auto lang = LangList::language();
  setCaption(nexttext, T::nextText[lang]);
  const auto& row = T::praiseCaptions[lang];
  // pick is used directly as an index: a row of five needs 0 to 4.
  const int pick = services().random().range(0, static_cast<int>(row.size()));
  setCaption(victorytext, row[static_cast<std::size_t>(pick)]);
}

}  // namespace wordslice
