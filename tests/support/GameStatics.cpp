/*
 * Writes starting values over the game's process-wide statics, so that a game started later in the
 * same process does not inherit the language, level or captions of the one before. A static added
 * to the game needs a line here too.
 */
#include "tests/support/GameStatics.h"

#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/PhotoTiles.h"

namespace testing_support {

void resetGameStatics() {
  using namespace wordslice;
  LanguageChoice::languageIndex = 0;
  MainMenu::tileSize = 0;
  ClickSound::soundOn = false;
  BoardModel::selectedPhoto = -1;
  BoardModel::paletteIndex = 0;
  BoardModel::levelIndex = 0;
  GameTables::levelIndex = 0;
  GameTables::adManagerStarts = 0;
  GameTables::rewardedVideoLoaded = false;
  GameTables::praiseCaptions = {};
  GameTables::hintBigCaptions = {};
  GameTables::hintSmallCaptions = {};
  SaveStore::useFileOps(nullptr);
  SaveStore::startNewRun();
}

}  // namespace testing_support
