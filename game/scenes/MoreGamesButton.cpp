/*
 * Captions the more-games button at start and opens the developer page when asked.
 */
#include "game/scenes/MoreGamesButton.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void MoreGamesButton::start() {
  setCaption(label, GameTables::moreGamesText[LanguageChoice::language()]);
}

void MoreGamesButton::openDeveloperPage() {
  // An empty setting is reported in the log, and openLink is not reached.
  if (developerPage.empty()) {
    services().log().warning("no developer page is set");
    return;
  }
  services().openLink(developerPage);
}

}  // namespace wordslice
