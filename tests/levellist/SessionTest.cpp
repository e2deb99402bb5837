#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;

namespace board_test {
namespace {

using namespace wordslice;

// The game as a player meets it: from the start, through the menu, the first
// level to its end, and on to the second.
TEST_F(BoardTest, FromTheStartToTheSecondLevel) {
  ProgressRecord record = stored();
  record.chosenLanguage = -1;
  record.save();
  game->app().clearLog();  // the fixture's own first look for a save
  game->load(app::kBootScene);
  ASSERT_TRUE(game->runUntilScene(app::kLanguageScene));
  game->app().runFrames(1);
  ASSERT_TRUE(game->app().tap(game->find(paths::kLangContent)->child(0)));
  ASSERT_TRUE(game->runUntilScene(app::kMenuScene));
  ASSERT_TRUE(game->tap(paths::kPlay));
  ASSERT_TRUE(game->runUntilScene(app::kGameScene, 0.1));
  game->runFor(0.5);  // the level list fills

  engine::Node& levels = *game->find(paths::kLevelButtons);
  ASSERT_TRUE(game->app().tap(levels.child(0)));
  game->runFor(0.5);
  ASSERT_TRUE(game->tap(paths::kRulesOk));
  for (int w = 0; w < 20; ++w) solve(w);
  game->runFor(1.5);
  ASSERT_TRUE(game->tap(paths::kRateClose));
  ASSERT_TRUE(game->tap(paths::kVictoryNext));
  game->runFor(0.5);
  auto* second = levels.child(1).component<LevelButton>();
  EXPECT_TRUE(second->button->interactable);
  ASSERT_TRUE(game->app().tap(levels.child(1)));
  EXPECT_EQ(board().levelTitle->text, "level 2");
  EXPECT_EQ(stored().finishedLevels[0], 1);
  game->runFor(1.0);

  for (const auto& line : game->app().log()) {
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
  }
}

}  // namespace
}  // namespace board_test
