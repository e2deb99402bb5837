#include <gtest/gtest.h>

#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/persistence/SaveValue.h"
#include "game/scenes/Click.h"
#include "game/scenes/LangList.h"
#include "game/scenes/PlayScene.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace wordslice;
using testing_support::GameHarness;
namespace scene = wordslice::app;

// A game whose save file already holds a chosen language and `edit` on top.
template <class Edit>
void store(Edit edit) {
  SaveValue record;
  record.languageCount = 0;
  edit(record);
  record.ValueSave();
}

SaveValue stored() {
  SaveValue record;
  record.LoadSave();
  return record;
}

bool isOn(GameHarness& game, const std::string& choice) {
  return game.find("Canvas/Sizes/" + choice)->component<engine::Toggle>()->isOn();
}

std::string text(GameHarness& game, const std::string& path) {
  return game.find(path)->component<engine::Text>()->text;
}

TEST(MenuTest, OpensWithTheStoredTileSize) {
  struct Case {
    int stored;
    const char* on;
  };
  for (const Case c : {Case{0, "Normal"}, Case{1, "Big"}, Case{-1, "Small"}, Case{7, "Small"}}) {
    SCOPED_TRACE(c.stored);
    GameHarness game;
    store([&](SaveValue& r) { r.sizeTiles = c.stored; });
    game.load(scene::kMenuScene);
    for (const char* choice : {"Small", "Normal", "Big"}) {
      EXPECT_EQ(isOn(game, choice), std::string(choice) == c.on) << choice;
    }
    EXPECT_EQ(PlayScene::sizeTiles, c.stored) << "an unknown size stays as stored";
  }
}

TEST(MenuTest, EachTileSizeChoiceIsSavedAndSwitchesTheOthersOff) {
  GameHarness game;
  store([](SaveValue&) {});
  game.load(scene::kMenuScene);
  ASSERT_TRUE(game.tap("Canvas/Sizes/Small"));
  EXPECT_EQ(stored().sizeTiles, -1);
  EXPECT_EQ(PlayScene::sizeTiles, -1);
  EXPECT_TRUE(isOn(game, "Small"));
  EXPECT_FALSE(isOn(game, "Normal"));
  ASSERT_TRUE(game.tap("Canvas/Sizes/Big"));
  EXPECT_EQ(stored().sizeTiles, 1);
  EXPECT_FALSE(isOn(game, "Small"));
  ASSERT_TRUE(game.tap("Canvas/Sizes/Big"));  // chosen again: stays on
  EXPECT_TRUE(isOn(game, "Big"));
}

TEST(MenuTest, CaptionsFollowTheLanguageWithTheirCase) {
  GameHarness game;
  store([](SaveValue& r) { r.languageCount = 2; });
  LangList::translate = 2;
  game.load(scene::kMenuScene);
  EXPECT_EQ(text(game, "Canvas/Language/Label"), "язык");
  EXPECT_EQ(text(game, "Canvas/ChooseSize"), "ВЫБЕРИТЕ РАЗМЕР ИГРОВЫХ ПЛИТОК");
  EXPECT_EQ(text(game, "Canvas/Play/Label"), "ИГРАТЬ");
  EXPECT_EQ(text(game, "Canvas/Sizes/Small/Caption"), "маленький");
  EXPECT_EQ(text(game, "Canvas/MoreGames/Label"), "Наши другие игры");
}

TEST(MenuTest, TheSoundSwitchIsSavedAndTheClickFollowsItAtTheNextScene) {
  GameHarness game;
  store([](SaveValue&) {});  // a new save has the sound on
  game.load(scene::kBootScene);
  game.load(scene::kMenuScene);
  EXPECT_TRUE(game.find("Canvas/Sound/On")->activeSelf());
  EXPECT_FALSE(game.find("Canvas/Sound/Off")->activeSelf());
  EXPECT_TRUE(Click::souStatus);

  ASSERT_TRUE(game.tap("Canvas/Sound"));
  EXPECT_FALSE(stored().sound);
  EXPECT_FALSE(game.find("Canvas/Sound/On")->activeSelf());
  EXPECT_TRUE(game.find("Canvas/Sound/Off")->activeSelf());

  auto& audio = game.app().audio();
  const int clicks = audio.playsOf(scene::kClickSound);
  Click::ClickSou();  // still the switch as the menu's Click read it
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
  ASSERT_TRUE(game.tap("Canvas/Sizes/Big"));  // its control asks the file: off
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
  EXPECT_EQ(audio.calls().back().kind, engine::headless::RecordingAudio::Call::Kind::Stop);

  game.load(scene::kMenuScene);  // a Click starts again and reads the switch
  EXPECT_FALSE(Click::souStatus);
  Click::ClickSou();
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
}

TEST(MenuTest, TheCreditsNameTheArtAndTheWords) {
  GameHarness game({}, testing_support::gameAssets() + "/levels");
  store([](SaveValue&) {});
  game.load(scene::kMenuScene);
  EXPECT_FALSE(game.find("Canvas/CreditsWindow")->activeSelf());
  ASSERT_TRUE(game.tap("Canvas/Credits"));
  EXPECT_TRUE(game.find("Canvas/CreditsWindow")->activeSelf());
  const std::string credits = text(game, "Canvas/CreditsWindow/Dialog/Text");
  EXPECT_NE(credits.find("Twemoji"), std::string::npos);
  EXPECT_NE(credits.find("CC BY 4.0"), std::string::npos);
  EXPECT_NE(credits.find("CLDR"), std::string::npos);
}

TEST(MenuTest, TheSoundObjectLivesAcrossScenesAndIsMadeOnce) {
  GameHarness game;
  game.load(scene::kBootScene);
  engine::Node* sound = game.world().findByName(Click::kSoundObject);
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  game.app().pressBack();  // back to the boot scene, which comes straight here again
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  EXPECT_EQ(game.world().findByName(Click::kSoundObject), sound);
  int count = 0;
  for (std::size_t i = 0; i < game.world().rootCount(); ++i) {
    count += game.world().root(i).name() == Click::kSoundObject ? 1 : 0;
  }
  EXPECT_EQ(count, 1);
}

}  // namespace
