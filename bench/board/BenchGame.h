// The real game scene, headless, on the bundled pack or on a pack of more
// levels made of the bundled ones, for the board and level list benchmarks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameStartup.h"
#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/draw/DrawList.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "game/persistence/ProgressRecord.h"

namespace bench_game {

inline constexpr int kBundledLevels = 36;

// A pack of `levels` levels, level_0 … level_(levels - 1), each a link to a
// bundled level in turn; the bundled pack itself when it has that many.
class Pack {
 public:
  explicit Pack(int levels) {
    const std::filesystem::path bundled = WORDSLICE_ASSET_DIR "/levels";
    if (levels == kBundledLevels) {
      root_ = bundled;
      return;
    }
    made_ =
        std::filesystem::temp_directory_path() / ("wordslice-bench-pack-" + std::to_string(levels));
    std::filesystem::remove_all(made_);
    std::filesystem::create_directories(made_);
    for (int i = 0; i < levels; ++i) {
      std::filesystem::create_directory_symlink(
          bundled / ("level_" + std::to_string(i % kBundledLevels)),
          made_ / ("level_" + std::to_string(i)));
    }
    root_ = made_;
  }
  ~Pack() {
    if (!made_.empty()) std::filesystem::remove_all(made_);
  }
  Pack(const Pack&) = delete;
  Pack& operator=(const Pack&) = delete;
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
  std::filesystem::path made_;
};

inline std::size_t countNodes(const engine::Node& node) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < node.childCount(); ++i) n += countNodes(node.child(i));
  return n;
}

// A benchmark's run: the same random numbers every time.
inline wordslice::app::CommandLine benchRun() {
  wordslice::app::CommandLine options;
  options.seed = 1;
  return options;
}

// The game scene with English chosen and the draw list built every frame, as
// a window has it; with the house ads in place of the recording fake when
// `houseAds` is set.
struct Game {
  std::filesystem::path data;
  Pack pack;
  std::unique_ptr<engine::headless::HeadlessApp> app;

  explicit Game(int levels, bool houseAds = false)
      : data(std::filesystem::temp_directory_path() /
             ("wordslice-bench-data-" + std::to_string(levels))),
        pack(levels) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app = std::make_unique<engine::headless::HeadlessApp>(
        engine::headless::HeadlessConfig{},
        [this, houseAds](engine::Backends headless, std::vector<engine::Log::Sink> logSinks) {
          wordslice::app::Game game = wordslice::app::startGame(
              benchRun(),
              {.dataDirectory = data.string(),
               .levels = std::make_unique<engine::FolderAssetSource>(pack.root()),
               .gameAssets = std::make_unique<engine::FolderAssetSource>(WORDSLICE_ASSET_DIR),
               .audio = std::move(headless.audio),
               .links = std::move(headless.links),
               .ads = houseAds ? nullptr : std::move(headless.ads),
               .logSinks = std::move(logSinks)});
          return engine::headless::Assembly{std::move(game.services), std::move(game.world)};
        });
    wordslice::ProgressRecord record;
    record.chosenLanguage = 0;
    record.save();
    app->world().setDrawListWanted(true);
  }
  ~Game() {
    app.reset();
    std::filesystem::remove_all(data);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  wordslice::LevelList& list() {
    return *app->find(wordslice::app::paths::kLevelPanel)->component<wordslice::LevelList>();
  }
  // Loads the game scene and runs the frames that build its level list.
  void enterAndBuildList() {
    app->world().loadScene(wordslice::app::kGameScene);
    app->runFrames(1);
    app->runFrames(list().levelCount + 1);
  }
  // Opens the first level from the list, as the player does, and lets its
  // opening clips play.
  void openFirstLevel() {
    engine::Node& first = app->find(wordslice::app::paths::kLevelButtons)->child(0);
    app->tap(first.component<wordslice::LevelButton>()->button->node());
    app->runFor(2.0);
  }
  std::size_t nodes() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < app->world().rootCount(); ++i)
      n += countNodes(app->world().root(i));
    return n;
  }
  std::size_t commands() const { return app->world().drawList().commands().size(); }
};

}  // namespace bench_game
