/*
 * Fills the victory window: the next-step caption and one praise drawn from the current language's
 * row.
 */
#include "game/scenes/VictoryTexts.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void VictoryTexts::start() {
  using T = GameTables;
  T::praiseCaptions = T::praiseTexts;
  const auto lang = LanguageChoice::language();
  setCaption(nextLabel, T::nextText[lang]);
  const auto& row = T::praiseCaptions[lang];
  // The draw must end before row.size(), since it becomes the index: 0 to 3 for four praises.
  const int pick = services().random().range(0, static_cast<int>(row.size()));
  setCaption(praiseLabel, row[static_cast<std::size_t>(pick)]);
}

}  // namespace wordslice
