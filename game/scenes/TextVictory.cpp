/*
 * Captions the victory window once at start, with the praise drawn from the current language's
 * row.
 */
#include "game/scenes/TextVictory.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void TextVictory::start() {
  using T = TranslateVariableText;
  T::m_bravoText = T::praiseTexts;
  const auto lang = LangList::language();
  setCaption(nexttext, T::m_nxt[lang]);
  const auto& row = T::m_bravoText[lang];
  // The pick indexes the row directly, so a row must hold at least one praise.
  const int pick = services().random().range(0, static_cast<int>(row.size()));
  setCaption(victorytext, row[static_cast<std::size_t>(pick)]);
}

}  // namespace wordslice
