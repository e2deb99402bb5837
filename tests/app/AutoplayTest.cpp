/*
 * Runs the game from its boot scene under the autoplayer, one frame per step, until the player
 * stops or a frame limit is hit, then compares the saved progress, the player's own count and the
 * log with the bundled levels.
 */
#include <gtest/gtest.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/resources/Resources.h"
#include "game/levelpack/LevelPack.h"
#include "game/persistence/ProgressRecord.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;
using wordslice::app::Autoplayer;

// The built-in player plays every bundled level in one language, from the
// first start of the game, without a warning or an error on the way.
class AutoplayTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayTest, PlaysEveryBundledLevelToTheEnd) {
  const std::string levels = testing_support::gameAssets() + "/levels";
  const int bundled = wordslice::countLevels(
      engine::Resources(std::make_unique<engine::FolderAssetSource>(levels)));
  // Keeps the later comparisons from passing as 0 equals 0 when no levels are found.
  ASSERT_GE(bundled, 43);
  GameHarness game({}, levels);
  Autoplayer player({.language = GetParam(), .framesPerTap = 1, .detours = 0.05, .seed = 7});
  game.load(wordslice::app::kBootScene);
  // Turns a player that gets stuck into a failed test instead of an endless loop.
  constexpr int kMaxFrames = 150000;
  int frames = 0;
  while (player.step(game.world()) && frames < kMaxFrames) {
    game.app().runFrames(1);
    ++frames;
  }
  // A fresh record loaded from storage, so the check covers what was really saved.
  wordslice::ProgressRecord record;
  record.load();
  EXPECT_LT(frames, kMaxFrames) << "stuck in scene " << game.world().activeBuildIndex();
  EXPECT_EQ(record.finishedLevels[static_cast<std::size_t>(GetParam())], bundled);
  EXPECT_EQ(player.levelsFinished(), bundled);
  for (const auto& line : game.app().log()) {
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
  }
}

// The end of the range is left out: languages 0 to 6.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, AutoplayTest, ::testing::Range(0, 7));

}  // namespace
