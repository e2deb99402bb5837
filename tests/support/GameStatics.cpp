#include "tests/support/GameStatics.h"

#include "game/board/MAINCreatorTiles.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/TranslateVariableText.h"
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
  TranslateVariableText::LevelIndex = 0;
  TranslateVariableText::adInitializerCounter = 0;
  TranslateVariableText::adInitializer = false;
  TranslateVariableText::m_bravoText = {};
  TranslateVariableText::m_hbBigText = {};
  TranslateVariableText::m_hbSmallText = {};
  SaveStore::useFileOps(nullptr);
  SaveStore::startNewRun();
}

}  // namespace testing_support
