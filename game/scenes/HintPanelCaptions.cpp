/*
 * Fills the hint panel once at start, in the language that LanguageChoice holds at that moment; a
 * later change of language does not redraw it.
 */
#include "game/scenes/HintPanelCaptions.h"

#include <string>

#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void HintPanelCaptions::start() {
  using T = GameTables;
  // The shared caption tables must be filled before the loop below reads from them.
  T::hintBigCaptions = T::hintButtonBigTexts;
  T::hintSmallCaptions = T::hintButtonSmallTexts;
  const auto lang = LanguageChoice::language();
  setCaption(title, engine::text::upper(T::hintPanelTitle[lang]));
  for (std::size_t i = 0; i < 3; ++i) {
    setCaption(bigCaptions[i], "     " + T::hintBigCaptions[lang][i]);
    setCaption(smallCaptions[i], " " + T::hintSmallCaptions[lang][i]);
  }
  // The scene may supply fewer than two price labels; each index is checked before use.
  if (!prices.empty()) setCaption(prices[0], std::to_string(T::kSliceHintPrice));
  if (prices.size() > 1) setCaption(prices[1], std::to_string(T::kWordHintPrice));
  setCaption(freeCaption, T::freeText[lang]);
}

}  // namespace wordslice
