#include "tests/support/GameStatics.h"

#include "game/board/MAINCreatorTiles.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/Click.h"
#include "game/scenes/LangList.h"
#include "game/scenes/PlayScene.h"
#include "game/tiles/CreateImageTile.h"

namespace testing_support {

void resetGameStatics() {
  using namespace wordslice;
  LangList::translate = 0;
  PlayScene::sizeTiles = 0;
  Click::souStatus = false;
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
