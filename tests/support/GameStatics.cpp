#include "tests/support/GameStatics.h"

#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/lang/TranslateVariableText.h"
#include "game/persistence/SavesXMLLogic.h"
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
  TranslateVariableText::LevelIndex = 0;
  TranslateVariableText::adInitializerCounter = 0;
  TranslateVariableText::adInitializer = false;
  TranslateVariableText::m_bravoText = {};
  TranslateVariableText::m_hbBigText = {};
  TranslateVariableText::m_hbSmallText = {};
  SavesXMLLogic::useFileOps(nullptr);
  SavesXMLLogic::startNewRun();
}

}  // namespace testing_support
