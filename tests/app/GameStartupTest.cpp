#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/scenes/Scenes.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/headless/FakeAdSdk.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tools/LevelTextExport.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameStatics.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameHarness;
using testing_support::TempDir;

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> warningsOf(GameHarness& game) {
  std::vector<std::string> warnings;
  for (const auto& line : game.app().log())
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.message);
  return warnings;
}

// The game started straight from its backends, as an entry point starts it.
struct DirectStart {
  std::vector<std::string> lines;
  wordslice::app::Game game;
};

std::unique_ptr<DirectStart> startDirectly(const wordslice::app::CommandLine& options,
                                           const std::string& data, const std::string& levels,
                                           const std::string& gameAssets,
                                           std::unique_ptr<engine::ads::AdSdk> ads = nullptr) {
  testing_support::resetGameStatics();
  auto start = std::make_unique<DirectStart>();
  start->game = wordslice::app::startGame(
      options, {.dataDirectory = data,
                .levels = std::make_unique<engine::FolderAssetSource>(levels),
                .gameAssets = std::make_unique<engine::FolderAssetSource>(gameAssets),
                .ads = std::move(ads),
                .logSinks = {[lines = &start->lines](engine::LogLevel, std::string_view line) {
                  lines->emplace_back(line);
                }}});
  return start;
}

// A crash in the middle of a save leaves its temporary beside the save file;
// the next start takes it away before anything reads the folder.
TEST(GameStartupTest, TheStartRemovesTheLeftoversOfAnInterruptedSave) {
  const TempDir data;
  {
    GameHarness first(data.path());
    wordslice::ProgressRecord record;
    record.coins = 77;
    record.save();
  }
  writeFile(data.file("sv.gm.tmp.Ab12Cd"), "half a save");

  GameHarness again(data.path());
  EXPECT_FALSE(fs::exists(data.file("sv.gm.tmp.Ab12Cd")));
  wordslice::ProgressRecord record;
  record.load();
  EXPECT_EQ(record.coins, 77);
}

// Levels 0, 1 and 3: the start says once that level 3 is never played; a
// pack without a gap says nothing.
TEST(GameStartupTest, AGapInThePacksNumberingIsLoggedOnceAtTheStart) {
  {
    GameHarness game;
    EXPECT_EQ(warningsOf(game), std::vector<std::string>{});
  }
  const TempDir pack;
  for (const char* level : {"level_0", "level_1", "level_3"})
    fs::copy(testing_support::fixtureLevels() + "/level_0", pack.file(level),
             fs::copy_options::recursive);
  GameHarness game({}, pack.path());
  game.runFor(1.0);
  EXPECT_EQ(warningsOf(game),
            std::vector<std::string>{"the level pack has no level_2: level_3 is never played"});
}

// Without --scene the boot scene comes first and the language scene finds
// the stored language; a scene asked for by index or name comes first and
// speaks the stored language at once.
TEST(GameStartupTest, TheFirstSceneIsTheBootSceneOrTheOneAskedFor) {
  struct Case {
    std::string scene;
    int buildIndex;
    int languageBeforeAnyFrame;
  };
  const Case cases[] = {
      {"", wordslice::app::kBootScene, 0},
      {"3", wordslice::app::kMenuScene, 2},
      {wordslice::LevelTextExport::kToolSceneName, wordslice::app::kExportScene, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("--scene " + c.scene);
    const TempDir data;
    {
      GameHarness first(data.path());
      wordslice::ProgressRecord record;
      record.chosenLanguage = 2;
      record.save();
    }
    GameHarness game(data.path(), {}, GameHarness::Ads::Recorded, c.scene);
    EXPECT_EQ(wordslice::LanguageChoice::languageIndex, c.languageBeforeAnyFrame);
    game.app().runFrames(1);
    EXPECT_EQ(game.world().activeBuildIndex(), c.buildIndex);
  }
}

// settings.ini comes from the game's own assets, never from the level pack,
// and a missing one is logged to the sinks the entry point hands in.
TEST(GameStartupTest, TheSettingsComeFromTheGamesAssets) {
  const TempDir data;
  const TempDir pack;
  fs::copy(testing_support::fixtureLevels() + "/level_0", pack.file("level_0"),
           fs::copy_options::recursive);
  writeFile(pack.file("settings.ini"), "application_id = org.example.other\n");
  {
    const auto start = startDirectly({}, data.path(), pack.path(), testing_support::gameAssets());
    EXPECT_EQ(start->game.settings.applicationIdentifier, "org.wordslice.game");
    EXPECT_EQ(start->game.services->applicationIdentifier(), "org.wordslice.game");
    EXPECT_EQ(start->lines, std::vector<std::string>{});
  }
  const TempDir noAssets;
  const auto start = startDirectly({}, data.path(), pack.path(), noAssets.path());
  EXPECT_EQ(start->game.services->applicationIdentifier(), "");
  EXPECT_EQ(start->lines, std::vector<std::string>{"settings.ini is missing from the assets"});
}

// The network an entry point hands in plays; without one, the house ads,
// unless --no-ads turns them off.
TEST(GameStartupTest, TheAdsAreTheNetworkHandedInOrElseTheHouseAdsUnlessTurnedOff) {
  const TempDir data;
  const std::string levels = testing_support::fixtureLevels();
  const std::string assets = testing_support::gameAssets();
  {
    auto fake = std::make_unique<engine::ads::FakeAdSdk>();
    engine::ads::AdSdk* handedIn = fake.get();
    const auto start = startDirectly({}, data.path(), levels, assets, std::move(fake));
    EXPECT_EQ(&start->game.services->ads(), handedIn);
  }
  {
    const auto start = startDirectly({}, data.path(), levels, assets);
    EXPECT_NE(dynamic_cast<engine::ads::LocalAdNetwork*>(&start->game.services->ads()), nullptr);
  }
  wordslice::app::CommandLine noAds;
  noAds.noAds = true;
  const auto start = startDirectly(noAds, data.path(), levels, assets);
  EXPECT_EQ(dynamic_cast<engine::ads::LocalAdNetwork*>(&start->game.services->ads()), nullptr);
}

}  // namespace
