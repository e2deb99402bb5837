#include "tests/support/GameStatics.h"

#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/GameTables.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/Click.h"
#include "game/scenes/LangList.h"
#include "game/scenes/PlayScene.h"
#include "game/tiles/PhotoTiles.h"

namespace testing_support {

void resetGameStatics() {
  using namespace wordslice;
  LangList::translate = 0;
  PlayScene::sizeTiles = 0;
  Click::souStatus = false;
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
