#include "bench/sdl/RealBoard.h"

#include "app/Settings.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "game/board/MAINCreatorTiles.h"
#include "game/lang/TranslateVariableText.h"
#include "game/level/CreateImageTile.h"
#include "game/level/CreateTextTile.h"
#include "game/levels/LevelBulding.h"
#include "game/persistence/SaveValue.h"

namespace sdl_bench {

using namespace wordslice;

RealBoard::RealBoard() {
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  app_ = std::make_unique<engine::headless::HeadlessApp>(engine::headless::HeadlessConfig{
      .dataDirectory = data_.string(),
      .assetRoots = {WORDSLICE_ASSET_DIR "/levels", WORDSLICE_ASSET_DIR}});
  app_->services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      app_->services().resources(), app_->services().log()));
  SaveValue record;
  record.languageCount = 0;
  record.ValueSave();
  app::registerScenes(app_->world(), app::Settings{});
  app_->world().setDrawListWanted(true);
  app_->world().loadScene(app::kGameScene);
  app_->runFor(0.5, kFrame);
}

RealBoard::~RealBoard() {
  app_.reset();
  std::filesystem::remove_all(data_);
}

engine::Node& RealBoard::board() { return *app_->find(app::paths::kBoard); }

void RealBoard::openLevel(int index) {
  app_->tap(app_->find(app::paths::kLevelButtons)->child(static_cast<std::size_t>(index)));
  app_->runFor(1.0, kFrame);
  if (engine::Node* rules = app_->find(app::paths::kRulesWindow)) rules->setActive(false);
  app_->runFrames(1, kFrame);
}

void RealBoard::clearLevel() {
  auto& main = *board().component<MAINCreatorTiles>();
  for (const auto& tile : main.TilesContainer) {
    if (tile) tile->destroy();
  }
  board().component<CreateTextTile>()->ClearCreateText();
  board().component<CreateImageTile>()->ClearCreateImage();
  main.activeLevelIndex = -1;
  app_->runFrames(1, kFrame);
}

void RealBoard::startLevel(int index) {
  TranslateVariableText::LevelIndex = index;
  LevelBulding::indexT = index;
  board().component<MAINCreatorTiles>()->StartLevel();
}

const engine::DrawList& RealBoard::drawList() {
  app_->world().buildDrawList();
  return app_->world().drawList();
}

}  // namespace sdl_bench
