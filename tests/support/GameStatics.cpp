#include "tests/support/GameStatics.h"

#include "game/board/MAINCreatorTiles.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/CreateImageTile.h"

namespace testing_support {

void resetGameStatics() {
  using namespace wordslice;
  LanguageChoice::languageIndex = 0;
  MainMenu::tileSize = 0;
  ClickSound::soundOn = false;
  BoardModel::imIndex = -1;
  BoardModel::colorIndex = 0;
  BoardModel::indexT = 0;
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
