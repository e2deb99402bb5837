// A phone held sideways sees a notice, in the player's language, over any
// scene; upright again, the scene is as it was and takes taps.
#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneTable.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/support/GameHarness.h"

namespace {

namespace paths = wordslice::app::paths;
namespace scene = wordslice::app;
using testing_support::GameHarness;

// Each scene gets a game of its own, so neither the screen's state nor a scene change carries over
// to the next round.
TEST(TurnUprightTest, ASidewaysPhoneSeesTheNoticeOverEverySceneUntilItIsUpright) {
  for (const scene::Scene& s : scene::kScenes) {
    SCOPED_TRACE(s.name);
    GameHarness game;
    wordslice::LanguageChoice::languageIndex = 2;  // Russian
    game.load(s.buildIndex);
    game.runFor(0.3);
    engine::Node* notice = game.find(paths::kTurnUpright);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeInHierarchy());

    game.app().services().setScreen({.sideways = true});
    game.runFor(0.1);
    // After 0.3 + 0.1 s a scene may have moved on by itself. The node found before then belongs to
    // a scene that has been left, so the remaining checks are skipped.
    if (game.world().activeBuildIndex() != s.buildIndex) continue;  // a scene that goes on
    notice = game.find(paths::kTurnUpright);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(game.find(paths::kTurnUprightText)->component<engine::Text>()->text,
              wordslice::GameTables::turnUprightText[2]);
    // An empty value leaves `sideways` at its default, which is upright.
    game.app().services().setScreen({});
    game.runFor(0.1);
    EXPECT_FALSE(notice->activeInHierarchy());
  }
}

// Uses touch(), which lands on whatever is drawn on top at that spot, so it fails for Play while
// the notice covers it.
TEST(TurnUprightTest, TheNoticeTakesTheTapsMeantForTheSceneUnderIt) {
  GameHarness game;
  game.load(scene::kMenuScene);
  game.runFor(1.0);
  game.app().services().setScreen({.sideways = true});
  game.runFor(0.1);
  EXPECT_FALSE(game.app().touch(paths::kPlay));
  // Gives a tap that slipped through time to show: 0.3 s, where the real change of scene below is
  // allowed only 0.1 s.
  game.runFor(0.3);
  EXPECT_EQ(game.world().activeBuildIndex(), scene::kMenuScene);
  game.app().services().setScreen({});
  game.runFor(0.1);
  EXPECT_TRUE(game.app().touch(paths::kPlay));
  EXPECT_TRUE(game.runUntilScene(scene::kGameScene, 0.1));
}

}  // namespace
