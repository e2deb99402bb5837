/*
 * Drives the main menu in a harnessed game and checks what it takes from the save file and what it
 * writes back: tile size, sound switch, caption language, credits. Most tests build a harness,
 * write a record with store() and only then load the menu, so that the scene starts from that
 * record. After a tap, stored() loads the record again, while isOn() and text() look at the
 * widgets. MainMenu, LanguageChoice and ClickSound keep their values in statics, which are checked
 * beside the file.
 */
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "tests/support/GameHarness.h"

namespace paths = wordslice::app::paths;

namespace {

using namespace wordslice;
using testing_support::GameHarness;
namespace scene = wordslice::app;

// A game whose save file already holds a chosen language and `edit` on top.
template <class Edit>
void store(Edit edit) {
  ProgressRecord record;
  // A first run has -1 here, for no language yet. The edit comes afterwards, so a test can still
  // replace the 0, as the caption test does with 2.
  record.chosenLanguage = 0;
  edit(record);
  record.save();
}

// Loads into a new record at each call, so a check sees what the game has saved since, not a
// record the test kept.
ProgressRecord stored() {
  ProgressRecord record;
  record.load();
  return record;
}

constexpr std::array<std::string_view, 3> kSizes{paths::kSmallSize, paths::kNormalSize,
                                                 paths::kBigSize};

// The path must name a node that carries a Toggle in the scene now loaded.
bool isOn(GameHarness& game, std::string_view size) {
  return game.find(size)->component<engine::Toggle>()->isOn();
}

// Returns a copy, which stays as it was when the scene changes the label.
std::string text(GameHarness& game, std::string_view path) {
  return game.find(path)->component<engine::Text>()->text;
}

TEST(MenuTest, OpensWithTheStoredTileSize) {
  struct Case {
    int stored;
    std::string_view on;
  };
  // Small is also the fallback: 7 is none of the three sizes, yet it turns on the same toggle as
  // -1.
  for (const Case c : {Case{0, paths::kNormalSize}, Case{1, paths::kBigSize},
                       Case{-1, paths::kSmallSize}, Case{7, paths::kSmallSize}}) {
    SCOPED_TRACE(c.stored);
    GameHarness game;
    store([&](ProgressRecord& r) { r.tileSize = c.stored; });
    game.load(scene::kMenuScene);
    // Looks at all three toggles, so a second one left on fails as surely as the right one left
    // off.
    for (const std::string_view size : kSizes) {
      EXPECT_EQ(isOn(game, size), size == c.on) << size;
    }
    EXPECT_EQ(MainMenu::tileSize, c.stored) << "an unknown size stays as stored";
  }
}

TEST(MenuTest, EachTileSizeChoiceIsSavedAndSwitchesTheOthersOff) {
  GameHarness game;
  store([](ProgressRecord&) {});
  game.load(scene::kMenuScene);
  ASSERT_TRUE(game.tap(paths::kSmallSize));
  // One tap has to reach three places: the saved record, the static value and the toggles.
  EXPECT_EQ(stored().tileSize, -1);
  EXPECT_EQ(MainMenu::tileSize, -1);
  EXPECT_TRUE(isOn(game, paths::kSmallSize));
  EXPECT_FALSE(isOn(game, paths::kNormalSize));
  ASSERT_TRUE(game.tap(paths::kBigSize));
  EXPECT_EQ(stored().tileSize, 1);
  EXPECT_FALSE(isOn(game, paths::kSmallSize));
  ASSERT_TRUE(game.tap(paths::kBigSize));  // chosen again: stays on
  EXPECT_TRUE(isOn(game, paths::kBigSize));
}

TEST(MenuTest, CaptionsFollowTheLanguageWithTheirCase) {
  GameHarness game;
  store([](ProgressRecord& r) { r.chosenLanguage = 2; });
  // The menu is loaded directly, without the start-up scenes in which the game takes the index
  // over from the save, so the test sets both to 2.
  LanguageChoice::languageIndex = 2;
  game.load(scene::kMenuScene);
  EXPECT_EQ(text(game, paths::kLanguageLabel), "язык");
  EXPECT_EQ(text(game, paths::kChooseSize), "ВЫБЕРИТЕ РАЗМЕР ИГРОВЫХ ПЛИТОК");
  EXPECT_EQ(text(game, paths::kPlayLabel), "ИГРАТЬ");
  EXPECT_EQ(text(game, paths::kSmallSizeCaption), "маленький");
  EXPECT_EQ(text(game, paths::kMoreGamesLabel), "Наши другие игры");
}

TEST(MenuTest, TheSoundSwitchIsSavedAndTheClickFollowsItAtTheNextScene) {
  GameHarness game;
  store([](ProgressRecord&) {});  // a new save has the sound on
  // The boot scene goes first because the sound object that outlives scene changes comes from
  // there.
  game.load(scene::kBootScene);
  game.load(scene::kMenuScene);
  EXPECT_TRUE(game.find(paths::kSoundOn)->activeSelf());
  EXPECT_FALSE(game.find(paths::kSoundOff)->activeSelf());
  EXPECT_TRUE(ClickSound::soundOn);

  ASSERT_TRUE(game.tap(paths::kSound));
  EXPECT_FALSE(stored().sound);
  EXPECT_FALSE(game.find(paths::kSoundOn)->activeSelf());
  EXPECT_TRUE(game.find(paths::kSoundOff)->activeSelf());

  auto& audio = game.app().audio();
  // A baseline, since the taps and loads so far may have played the click already.
  const int clicks = audio.playsOf(scene::kClickSound);
  ClickSound::play();  // still the switch as the menu's Click read it
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
  ASSERT_TRUE(game.tap(paths::kBigSize));  // its control asks the file: off
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
  // With the sound off the control stops the click instead of playing it, so the last recorded
  // call is a Stop and the count stays put.
  EXPECT_EQ(audio.calls().back().kind, engine::headless::RecordingAudio::Call::Kind::Stop);

  game.load(scene::kMenuScene);  // a Click starts again and reads the switch
  EXPECT_FALSE(ClickSound::soundOn);
  ClickSound::play();
  EXPECT_EQ(audio.playsOf(scene::kClickSound), clicks + 1);
}

TEST(MenuTest, TheCreditsNameTheArtAndTheWords) {
  // The second argument picks the bundled level pack; the empty first one leaves the data folder
  // to the harness.
  GameHarness game({}, testing_support::gameAssets() + "/levels");
  store([](ProgressRecord&) {});
  game.load(scene::kMenuScene);
  EXPECT_FALSE(game.find(paths::kCreditsWindow)->activeSelf());
  ASSERT_TRUE(game.tap(paths::kCredits));
  EXPECT_TRUE(game.find(paths::kCreditsWindow)->activeSelf());
  const std::string credits = text(game, paths::kCreditsText);
  EXPECT_NE(credits.find("Twemoji"), std::string::npos);
  EXPECT_NE(credits.find("CC BY 4.0"), std::string::npos);
  EXPECT_NE(credits.find("CLDR"), std::string::npos);
}

TEST(MenuTest, TheSoundObjectLivesAcrossScenesAndIsMadeOnce) {
  GameHarness game;
  game.load(scene::kBootScene);
  engine::Node* sound = game.world().findByName(ClickSound::kSoundObject);
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  game.app().pressBack();  // back to the boot scene, which comes straight here again
  ASSERT_TRUE(game.runUntilScene(scene::kLanguageScene));
  // The same address shows that the first object survived the scene changes. It can't rule out a
  // second one of that name, hence the count over the root nodes below.
  EXPECT_EQ(game.world().findByName(ClickSound::kSoundObject), sound);
  int count = 0;
  for (std::size_t i = 0; i < game.world().rootCount(); ++i) {
    count += game.world().root(i).name() == ClickSound::kSoundObject ? 1 : 0;
  }
  EXPECT_EQ(count, 1);
}

}  // namespace
