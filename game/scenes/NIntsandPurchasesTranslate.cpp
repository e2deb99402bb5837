/*
 * Fills the hint panel in the current language: title, three caption pairs, prices and the free
 * label.
 */
#include "game/scenes/NIntsandPurchasesTranslate.h"

#include <string>

#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void NIntsandPurchasesTranslate::start() {
  using T = GameTables;
  // The shared caption tables are refilled here first, since the loop below reads them.
  T::hintBigCaptions = T::hintButtonBigTexts;
  T::hintSmallCaptions = T::hintButtonSmallTexts;
  const auto lang = LangList::language();
  setCaption(hinttext, engine::text::upper(T::hintPanelTitle[lang]));
  for (std::size_t i = 0; i < 3; ++i) {
    setCaption(bigtext[i], "     " + T::hintBigCaptions[lang][i]);
    setCaption(smalltext[i], " " + T::hintSmallCaptions[lang][i]);
  }
  // count may hold fewer than two labels, so each price checks for its own slot.
  if (!count.empty()) setCaption(count[0], std::to_string(T::kSliceHintPrice));
  if (count.size() > 1) setCaption(count[1], std::to_string(T::kWordHintPrice));
  setCaption(freetext, T::freeText[lang]);
}

}  // namespace wordslice
