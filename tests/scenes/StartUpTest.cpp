#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/SceneTable.h"
#include "app/scenes/Scenes.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/LanguageChoice.h"
#include "tests/persistence/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace paths = wordslice::app::paths;

namespace {

using namespace wordslice;
using testing_support::GameHarness;
namespace scene = wordslice::app;

ProgressRecord stored() {
  ProgressRecord record;
  record.load();
  return record;
}

// Takes a null node or one without text and gives a marker instead, so a wrong node fails the
// comparison with a readable message.
std::string labelOf(engine::Node* node) {
  auto* text = node != nullptr ? node->componentInChildren<engine::Text>() : nullptr;
  return text != nullptr ? text->text : "<no label>";
}

TEST(StartUpTest, TheFirstRunCreatesTheSaveAndOffersSevenLanguagesOneAfterAnother) {
  GameHarness game;
  game.load(scene::kBootScene);
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));

  const auto record = SaveStore::load();
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->sound);
  EXPECT_EQ(record->coins, 180);
  EXPECT_EQ(record->chosenLanguage, -1);

  engine::Node* window = game.find(paths::kWindowLang);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->activeInHierarchy());
  engine::Node* content = game.find(paths::kLangContent);
  ASSERT_EQ(content->childCount(), 7u);
  const std::vector<std::string> names{"English",   "Français", "Русский", "Español",
                                       "Português", "Deutsch",  "Italiano"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(labelOf(&content->child(i)), names[i]);

  // The entrance clips start 0.1 s apart, the first one frame plus 0.1 s in.
  std::vector<double> startedAt(7, -1);
  const double sceneStart = game.app().services().clock().time();
  for (int frame = 0; frame < 120; ++frame) {
    game.app().runFrames(1, 0.01);
    for (std::size_t i = 0; i < 7; ++i) {
      auto* anim = content->child(i).component<engine::Animation>();
      if (startedAt[i] < 0 && anim->playing() == "LanguagePrefs_time") {
        startedAt[i] = game.app().services().clock().time() - sceneStart;
      }
    }
  }
  EXPECT_NEAR(startedAt[0], 0.11, 1e-9);
  for (std::size_t i = 1; i < 7; ++i) EXPECT_NEAR(startedAt[i] - startedAt[i - 1], 0.1, 1e-9) << i;
}

TEST(StartUpTest, ChoosingFrenchStoresItAndTheNextStartGoesStraightOnInFrench) {
  const testing_support::TempDir data;  // outlives both runs of the game
  {
    GameHarness game(data.path());
    game.load(scene::kBootScene);
    ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
    ASSERT_TRUE(game.app().tap(game.find(paths::kLangContent)->child(1)));
    EXPECT_EQ(LanguageChoice::languageIndex, 1);
    EXPECT_EQ(stored().chosenLanguage, 1);
    ASSERT_TRUE(game.runUntilScene(scene::kTitleScene, 0.1));
    ASSERT_TRUE(game.runUntilScene(scene::kMenuScene));
    EXPECT_EQ(labelOf(game.find(paths::kPlay)), "JOUER");
  }
  GameHarness again(data.path());
  LanguageChoice::languageIndex = 0;
  again.load(scene::kBootScene);
  ASSERT_TRUE(again.runUntilScene(scene::kLanguageScene));
  EXPECT_FALSE(again.find(paths::kWindowLang)->activeSelf());
  ASSERT_TRUE(again.runUntilScene(scene::kTitleScene, 0.1)) << "on at once";
  EXPECT_EQ(LanguageChoice::languageIndex, 1);

  // The menu's language control forgets the language and shows the window again.
  ASSERT_TRUE(again.runUntilScene(scene::kMenuScene));
  ASSERT_TRUE(again.tap(paths::kLanguage));
  ASSERT_TRUE(again.runUntilScene(scene::kLanguageScene, 0.1));
  EXPECT_EQ(stored().chosenLanguage, -1);
  again.app().runFrames(1);
  EXPECT_TRUE(again.find(paths::kWindowLang)->activeSelf());
}

// A disk that is full from the very first start: the language chosen stays
// in play when the language scene comes round again, rather than a fresh
// record taking the place of the file that was never written.
TEST(StartUpTest, AFullDiskFromTheFirstStartKeepsTheChosenLanguage) {
  GameHarness game;
  persistence_samples::FaultyFileOps fullDisk(
      persistence_samples::FaultyFileOps::Mode::FailEveryCall);
  SaveStore::useFileOps(&fullDisk);
  game.load(scene::kBootScene);
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  ASSERT_TRUE(game.app().tap(game.find(paths::kLangContent)->child(1)));
  ASSERT_TRUE(game.runUntilScene(scene::kTitleScene, 0.1));
  EXPECT_FALSE(game.app().services().fileExists(SaveStore::savePath()));

  game.load(scene::kLanguageScene);
  EXPECT_FALSE(game.find(paths::kWindowLang)->activeSelf());
  EXPECT_EQ(stored().chosenLanguage, 1);
  EXPECT_TRUE(game.runUntilScene(scene::kTitleScene, 0.1)) << "on at once, in French";
}

TEST(StartUpTest, TheTitleGoesOnToTheMenuByItselfOrAtATap) {
  GameHarness game;
  game.load(scene::kTitleScene);
  // Still on the title after one second and on the menu within the next, so the change by itself
  // falls between the two.
  game.app().runFor(1.0);
  EXPECT_EQ(game.world().activeBuildIndex(), scene::kTitleScene);
  EXPECT_TRUE(game.runUntilScene(scene::kMenuScene, 1.0));

  game.load(scene::kTitleScene);
  ASSERT_TRUE(game.tap(paths::kBackground));
  // The limit is far below the wait tested above, so only the tap can explain the change.
  EXPECT_TRUE(game.runUntilScene(scene::kMenuScene, 0.05));
}

TEST(StartUpTest, TheBackKeyGoesOneSceneBackAndQuitsFromTheMenu) {
  GameHarness game;
  game.load(scene::kBootScene);
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  game.tap(paths::kLanguageButton);  // English
  ASSERT_TRUE(game.runUntilScene(scene::kTitleScene, 0.1));

  game.app().pressBack();
  EXPECT_TRUE(game.runUntilScene(scene::kLanguageScene, 0.05)) << "from the title to the languages";
  // No tap is needed this time: English is already stored, so the language scene goes on to the
  // title and that to the menu.
  ASSERT_TRUE(game.runUntilScene(scene::kMenuScene));
  game.load(scene::kGameScene);
  game.app().pressBack();
  EXPECT_TRUE(game.runUntilScene(scene::kMenuScene, 0.05)) << "from the game to the menu";
  // In the menu the back key asks to quit, which the services record, so the test can go on and
  // check it.
  game.app().pressBack();
  EXPECT_TRUE(game.app().services().quitRequested());
}

// Without a back key the level list shows a control that does what the key
// does there, as a finger reaches it; a phone's back key needs none.
TEST(StartUpTest, WithoutABackKeyTheLevelListHasAControlBackToTheMenu) {
  {
    GameHarness game;
    game.load(scene::kGameScene);
    game.runFor(0.5);
    ASSERT_NE(game.find(paths::kLevelListBack), nullptr);
    EXPECT_TRUE(game.app().touch(paths::kLevelListBack));
    EXPECT_TRUE(game.runUntilScene(scene::kMenuScene, 0.05));
    EXPECT_FALSE(game.app().services().quitRequested());
  }
  GameHarness phone({}, {}, GameHarness::Ads::Recorded, {}, GameHarness::BackKey::kOnThePhone);
  phone.load(scene::kGameScene);
  EXPECT_EQ(phone.find(paths::kLevelListBack), nullptr);
}

// The scene that a frame in a freshly loaded scene ends in, with the back key
// down or not; -1 if the game quits.
int afterOneFrame(int buildIndex, bool back) {
  GameHarness game;
  game.load(buildIndex);
  if (back) {
    game.app().pressBack();
  } else {
    game.app().runFrames(1);
  }
  return game.app().services().quitRequested() ? -1 : game.world().activeBuildIndex();
}

// Against a frame without the key, the back key's frame in each scene of the
// scene table quits, loads the scene of its row, or changes nothing.
TEST(StartUpTest, TheBackKeyDoesInEverySceneWhatItsRowSays) {
  using Does = scene::BackKey::Does;
  for (const scene::Scene& s : scene::kScenes) {
    SCOPED_TRACE(s.name);
    const int without = afterOneFrame(s.buildIndex, false);
    const int with = afterOneFrame(s.buildIndex, true);
    ASSERT_NE(without, -1);
    switch (s.back.does) {
      case Does::Quit:
        EXPECT_EQ(with, -1);
        break;
      case Does::Load:
        EXPECT_EQ(with, s.back.scene);
        EXPECT_NE(without, s.back.scene);
        break;
      case Does::Nothing:
        EXPECT_EQ(with, without);
        break;
    }
  }
}

}  // namespace
