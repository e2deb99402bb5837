// Opening a level of 20 words with 20 pictures, and one frame of the board in
// play, headless. Targets in a release build: under 2 ms and under 10 us.
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Settings.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "game/board/MAINCreatorTiles.h"
#include "game/lang/TranslateVariableText.h"
#include "game/level/CreateImageTile.h"
#include "game/level/CreateTextTile.h"
#include "game/levels/LevelBulding.h"
#include "game/persistence/SaveValue.h"

namespace {

using namespace wordslice;

struct Game {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "wordslice-board-bench";
  std::unique_ptr<engine::headless::HeadlessApp> app;

  Game() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app = std::make_unique<engine::headless::HeadlessApp>(engine::headless::HeadlessConfig{
        .dataDirectory = data.string(),
        .assetRoots = {WORDSLICE_TEST_DATA_DIR "/levels", WORDSLICE_ASSET_DIR}});
    SaveValue record;
    record.languageCount = 0;
    record.ValueSave();
    app::registerScenes(app->world(), app::Settings{});
    app->world().loadScene(app::kGameScene);
    app->runFrames(1);
  }
  ~Game() {
    app.reset();
    std::filesystem::remove_all(data);
  }
  engine::Node& board() { return *app->find(app::paths::kBoard); }
};

// Each iteration clears the board as the level list does, then opens level 1.
void BM_StartLevel(benchmark::State& state) {
  Game game;
  auto& main = *game.board().component<MAINCreatorTiles>();
  auto& letters = *game.board().component<CreateTextTile>();
  auto& photos = *game.board().component<CreateImageTile>();
  TranslateVariableText::LevelIndex = 0;
  LevelBulding::indexT = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& tile : main.TilesContainer) {
      if (tile) tile->destroy();
    }
    letters.ClearCreateText();
    photos.ClearCreateImage();
    main.activeLevelIndex = -1;
    game.app->runFrames(1);  // the destroyed tiles go at the end of a frame
    state.ResumeTiming();
    main.StartLevel();
  }
  state.counters["tiles"] = static_cast<double>(main.TilesContainer.size());
}
BENCHMARK(BM_StartLevel)->Unit(benchmark::kMicrosecond);

// One frame of a board in play: matching the field against every word,
// every tile's update, layout and animations at rest.
void BM_BoardFrame(benchmark::State& state) {
  Game game;
  TranslateVariableText::LevelIndex = 0;
  LevelBulding::indexT = 0;
  game.board().component<MAINCreatorTiles>()->StartLevel();
  game.app->runFor(2.0);  // the opening clips have played
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  for (auto _ : state) game.app->world().frame(dt);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
