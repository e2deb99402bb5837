#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "tests/support/GameHarness.h"

namespace {

namespace paths = wordslice::app::paths;
using testing_support::GameHarness;

// The paths that the built-in player and the tests look up are the scene
// data's contract: each one names a node of its scene once the scene is built.
TEST(NodePathsTest, EveryNamedPathExistsInItsSceneOnceBuilt) {
  struct Case {
    int scene;
    std::span<const std::string_view> paths;
  };
  for (const Case c : {Case{wordslice::kLanguageScene, paths::kLanguageScenePaths},
                       Case{wordslice::kTitleScene, paths::kTitleScenePaths},
                       Case{wordslice::kMenuScene, paths::kMenuScenePaths},
                       Case{wordslice::kGameScene, paths::kGameScenePaths},
                       Case{wordslice::kExportScene, paths::kExportScenePaths}}) {
    SCOPED_TRACE(c.scene);
    GameHarness game;  // no language chosen yet: the language scene offers its buttons
    game.load(c.scene);
    ASSERT_EQ(game.world().activeBuildIndex(), c.scene);
    for (const std::string_view path : c.paths) EXPECT_NE(game.find(path), nullptr) << path;
  }
}

}  // namespace
