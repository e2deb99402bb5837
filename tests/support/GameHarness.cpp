/*
 * Starts the game for a test: it builds the app with a data directory, asset roots and settings,
 * then resets the statics and registers the scenes. Tests then pick a scene with load() and step
 * frames of kFrame until the state they wait for is reached.
 */
#include "tests/support/GameHarness.h"

#include <vector>

#include "app/HouseAds.h"
#include "app/scenes/Scenes.h"
#include "engine/resources/Resources.h"
#include "tests/support/GameStatics.h"

namespace testing_support {
namespace {

wordslice::app::Settings gameSettings() {
  std::vector<std::string> problems;
  // A settings.ini that can't be read is parsed as empty text, and the problems reported are
  // dropped here.
  const auto text = engine::FolderAssetSource(gameAssets()).read("settings.ini");
  return wordslice::app::parseSettings(text.value_or(""), problems);
}

std::unique_ptr<engine::ads::AdSdk> houseAds() {
  return std::make_unique<engine::ads::LocalAdNetwork>(wordslice::app::houseAdConfig());
}

}  // namespace

std::string fixtureLevels() { return WORDSLICE_TEST_DATA_DIR "/levels"; }
std::string gameAssets() { return WORDSLICE_ASSET_DIR; }

// Members are built in declaration order: dir_ gives the default path, and settings_ the
// identifier that app_ takes, so their order in the class matters.
GameHarness::GameHarness(const std::string& dataDirectory, const std::string& levels, Ads ads)
    : dataDirectory_(dataDirectory.empty() ? dir_.path() : dataDirectory),
      settings_(gameSettings()),
      app_({.dataDirectory = dataDirectory_,
            .adNetwork = ads == Ads::House ? houseAds : nullptr,
            .assetRoots = {levels.empty() ? fixtureLevels() : levels, gameAssets()},
            .applicationIdentifier = settings_.applicationIdentifier}) {
  resetGameStatics();
  wordslice::app::registerScenes(app_.world(), settings_);
}

GameHarness::~GameHarness() = default;

void GameHarness::load(int buildIndex) {
  app_.world().loadScene(buildIndex);
  app_.runFrames(1, kFrame);
}

// If the scene is already active no frame runs; a quit request ends the wait early.
bool GameHarness::runUntilScene(int buildIndex, double seconds) {
  const double end = app_.services().clock().time() + seconds;
  while (app_.world().activeBuildIndex() != buildIndex && app_.services().clock().time() < end &&
         !app_.services().quitRequested()) {
    app_.runFrames(1, kFrame);
  }
  return app_.world().activeBuildIndex() == buildIndex;
}

}  // namespace testing_support
