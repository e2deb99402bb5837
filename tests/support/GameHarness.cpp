/*
 * Starts the real game inside a headless app and steps it in frames of a fixed length. The
 * constructor gives the app a callback that resets the game's statics, runs the game's own
 * start-up on the headless back ends and returns the services and the world. load() and
 * runUntilScene() then move that world on, frame by frame.
 */
#include "tests/support/GameHarness.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/GameStartup.h"
#include "engine/resources/Resources.h"
#include "tests/support/GameStatics.h"

namespace testing_support {
namespace {

// A test's run: the seed its random numbers start from, and its first scene.
wordslice::app::CommandLine testRun(const std::string& firstScene) {
  wordslice::app::CommandLine options;
  options.seed = 1;
  options.scene = firstScene;
  return options;
}

// The house ads come from the game's start-up, as on desktop.
std::unique_ptr<engine::ads::AdSdk> noNetworkOfItsOwn() { return nullptr; }

}  // namespace

std::string fixtureLevels() { return WORDSLICE_TEST_DATA_DIR "/levels"; }
std::string gameAssets() { return WORDSLICE_ASSET_DIR; }

// dir_, dataDirectory_ and settings_ are declared before app_ because the callback given to app_
// uses them. It also holds references to the constructor's arguments, so it has to run before the
// constructor returns.
GameHarness::GameHarness(const std::string& dataDirectory, const std::string& levels, Ads ads,
                         const std::string& firstScene, BackKey backKey)
    : dataDirectory_(dataDirectory.empty() ? dir_.path() : dataDirectory),
      app_({.adNetwork = ads == Ads::House ? noNetworkOfItsOwn : nullptr},
           [this, &levels, &firstScene, backKey](engine::Backends headless,
                                                 std::vector<engine::Log::Sink> logSinks) {
             // A new run: the game's statics as a process starts with them.
             resetGameStatics();
             // Comes after the reset, so that whatever start-up writes to the statics stays.
             wordslice::app::Game game = wordslice::app::startGame(
                 testRun(firstScene),
                 {.dataDirectory = dataDirectory_,
                  .levels = std::make_unique<engine::FolderAssetSource>(
                      levels.empty() ? fixtureLevels() : levels),
                  .gameAssets = std::make_unique<engine::FolderAssetSource>(gameAssets()),
                  .audio = std::move(headless.audio),
                  .links = std::move(headless.links),
                  .ads = std::move(headless.ads),
                  .logSinks = std::move(logSinks),
                  .hasBackKey = backKey == BackKey::kOnThePhone});
             // Kept in a member, since game is local to the callback and only its services and
             // world are passed on.
             settings_ = game.settings;
             return engine::headless::Assembly{std::move(game.services), std::move(game.world)};
           }) {}

GameHarness::~GameHarness() = default;

void GameHarness::load(int buildIndex) {
  app_.world().loadScene(buildIndex);
  app_.runFrames(1, kFrame);
}

bool GameHarness::runUntilScene(int buildIndex, double seconds) {
  const double end = app_.services().clock().time() + seconds;
  // A request to quit ends the wait early, and no frame runs when the scene is already active.
  while (app_.world().activeBuildIndex() != buildIndex && app_.services().clock().time() < end &&
         !app_.services().quitRequested()) {
    app_.runFrames(1, kFrame);
  }
  // Asked again, since the scene may become active on the very frame that uses up the time.
  return app_.world().activeBuildIndex() == buildIndex;
}

}  // namespace testing_support
