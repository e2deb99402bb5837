/*
 * Fills the hint panel once at start, taking captions from tables indexed by the current language
 * and prices from the shared hint costs.
 */
#include "game/scenes/NIntsandPurchasesTranslate.h"

#include <string>

#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/TranslateVariableText.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void NIntsandPurchasesTranslate::start() {
  using T = TranslateVariableText;
  // Both shared tables are set before the loop below reads them.
  T::m_hbBigText = T::hintButtonBigTexts;
  T::m_hbSmallText = T::hintButtonSmallTexts;
  const auto lang = LangList::language();
  setCaption(hinttext, engine::text::upper(T::m_help[lang]));
  for (std::size_t i = 0; i < 3; ++i) {
    setCaption(bigtext[i], "     " + T::m_hbBigText[lang][i]);
    setCaption(smalltext[i], " " + T::m_hbSmallText[lang][i]);
  }
  // The scene may supply fewer than two price texts, so the size is checked before indexing.
  if (!count.empty()) setCaption(count[0], std::to_string(T::smallHint));
  if (count.size() > 1) setCaption(count[1], std::to_string(T::bigHint));
  setCaption(freetext, T::m_free[lang]);
}

}  // namespace wordslice
