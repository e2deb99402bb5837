#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/SceneTable.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// The paths that the built-in player and the tests look up are the scene
// data's contract: each one of a scene's row names a node of that scene once
// it is built.
TEST(NodePathsTest, EveryNamedPathExistsInItsSceneOnceBuilt) {
  for (const wordslice::app::Scene& scene : wordslice::app::kScenes) {
    SCOPED_TRACE(scene.name);
    GameHarness game;  // no language chosen yet: the language scene offers its buttons
    game.load(scene.buildIndex);
    ASSERT_EQ(game.world().activeBuildIndex(), scene.buildIndex);
    for (const std::string_view path : scene.paths) EXPECT_NE(game.find(path), nullptr) << path;
  }
}

}  // namespace
