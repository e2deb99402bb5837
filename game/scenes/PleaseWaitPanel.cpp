#include "game/scenes/PleaseWaitPanel.h"

#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

// The text follows the language stored in the save file. With no language
// stored, or no readable record, it follows the game's language instead of
// reading outside the table.
void PleaseWaitPanel::start() {
  const auto& texts = GameTables::pleaseWaitText;
  int lang = LanguageChoice::languageIndex;
  if (const auto stored = SaveStore::load()) {
    if (stored->chosenLanguage >= 0 && stored->chosenLanguage < static_cast<int>(texts.size())) {
      lang = stored->chosenLanguage;
    }
  }
  setCaption(label, texts[static_cast<std::size_t>(lang)]);
}

}  // namespace wordslice
