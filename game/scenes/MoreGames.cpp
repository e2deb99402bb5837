/*
 * Captions the more-games control and opens the developer page on request.
 */
#include "game/scenes/MoreGames.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void MoreGames::start() { setCaption(moregame, GameTables::moreGamesText[LangList::language()]); }

void MoreGames::OpenUrl() {
  // With an empty address the request ends in a log warning and no link is opened.
  if (developerPage.empty()) {
    services().log().warning("no developer page is set");
    return;
  }
  services().openLink(developerPage);
}

}  // namespace wordslice
