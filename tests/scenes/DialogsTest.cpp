#include <filesystem>

#include <gtest/gtest.h>

#include "app/scenes/Clips.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/lang/GameTables.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LangList.h"
#include "game/scenes/NIntsandPurchasesTranslate.h"
#include "game/scenes/PleaseWaitAnim.h"
#include "game/scenes/RateWindow.h"
#include "game/scenes/ReglamentWindow.h"
#include "game/scenes/ResetProgress.h"
#include "game/scenes/TextVictory.h"
#include "game/scenes/WindowsPrefab.h"
#include "game/tools/CreateTXT.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace wordslice;
using engine::Handle;
using engine::Node;
using engine::Text;
using testing_support::GameHarness;

enum Lang { En = 0, Fr = 1, Ru = 2, Sp = 3 };

// A tree of the test's own in the game's first scene, once that is in.
Node& startedTree(GameHarness& game) {
  game.app().runFrames(1);
  return game.world().createRoot("Dialogs");
}

// Dialog components on a small tree of their own, started by one frame.
class DialogsTest : public ::testing::Test {
 protected:
  Handle<Text> label(const std::string& name) { return root.addChild(name).addComponent<Text>(); }
  std::string text(const Handle<Text>& t) const { return t->text; }
  engine::Animation& animated(Node& n) {
    auto& a = n.addComponent<engine::Animation>();
    a.library = app::gameClips();
    return a;
  }
  void startAll() { game.app().runFrames(1); }
  ProgressRecord stored() const {
    ProgressRecord r;
    r.load();
    return r;
  }

  // The game started in the export tool's scene, which does nothing without
  // a job, so that the dialogs' tree is all that runs.
  GameHarness game{{}, {}, GameHarness::Ads::Recorded, CreateTXT::kSceneName};
  Node& root = startedTree(game);
};

TEST_F(DialogsTest, RulesAndRateDialogsInRussianAndSpanish) {
  LangList::translate = Ru;
  auto& rules = root.addComponent<ReglamentWindow>();
  rules.uppanel = label("rulesTitle");
  rules.reglament = label("rulesText");
  rules.ok = label("rulesOk");
  startAll();
  EXPECT_EQ(text(rules.uppanel), "ПРАВИЛА");
  EXPECT_EQ(text(rules.ok), "ок");
  EXPECT_EQ(text(rules.reglament), GameTables::rulesText[Ru]);

  LangList::translate = Sp;
  Node& window = root.addChild("rate");
  animated(window);
  auto& rate = window.addComponent<RateWindow>();
  rate.iwindow = window;
  rate.uppanel = label("rateTitle");
  rate.reglament = label("rateText");
  rate.rate = label("rateButton");
  rate.glose = label("closeButton");
  startAll();
  EXPECT_EQ(text(rate.uppanel), "CRITICAR");
  EXPECT_EQ(text(rate.reglament), "Si les gusta este juego, por favor, denos su opinión!");
  EXPECT_EQ(text(rate.glose), "CERRAR");
  EXPECT_EQ(window.component<engine::Animation>()->playing(), "ratewindow_anim");
}

TEST_F(DialogsTest, RatingIsStoredBeforeTheStorePageOpens) {
  ProgressRecord{}.save();
  auto& rate = root.addComponent<RateWindow>();
  startAll();
  rate.OpenUrl();
  EXPECT_TRUE(stored().rated);
  ASSERT_EQ(game.app().links().opened().size(), 1u);
  EXPECT_EQ(game.app().links().opened()[0],
            "market://details?id=" + game.settings().applicationIdentifier);
  EXPECT_EQ(game.settings().applicationIdentifier, "org.wordslice.game");
}

TEST_F(DialogsTest, ThePraiseComesFromTheRowOfTheLanguage) {
  struct Case {
    int lang;
    int drawn;
    const char* praise;
  };
  for (const Case c :
       {Case{Sp, 4, "¡Qué bien!"}, Case{En, 3, "Good job!"}, Case{5, 4, "Good job!"}}) {
    LangList::translate = c.lang;
    Node& window = root.addChild("victory");
    auto& victory = window.addComponent<TextVictory>();
    victory.victorytext = window.addChild("praise").addComponent<Text>();
    victory.nexttext = window.addChild("next").addComponent<Text>();
    game.app().services().random().script({c.drawn});
    startAll();
    EXPECT_EQ(text(victory.victorytext), c.praise);
    EXPECT_EQ(text(victory.nexttext), GameTables::nextText[static_cast<std::size_t>(c.lang)]);
  }
  EXPECT_EQ(GameTables::praiseCaptions, GameTables::praiseTexts);
  // An English window draws among four: five would be out of range.
  LangList::translate = En;
  Node& window = root.addChild("victory");
  window.addComponent<TextVictory>();
  game.app().services().random().script({4});
  EXPECT_THROW(startAll(), std::logic_error);
}

TEST_F(DialogsTest, TheHintPanelShowsItsCaptionsWithLeadingBlanksAndThePrices) {
  auto& panel = root.addComponent<NIntsandPurchasesTranslate>();
  panel.hinttext = label("hint");
  for (std::size_t i = 0; i < 3; ++i) {
    panel.bigtext[i] = label("big" + std::to_string(i));
    panel.smalltext[i] = label("small" + std::to_string(i));
  }
  panel.count = {label("price0"), label("price1")};
  panel.freetext = label("free");
  startAll();
  EXPECT_EQ(text(panel.hinttext), "HELP");
  EXPECT_EQ(text(panel.bigtext[0]), "     REVEAL");
  EXPECT_EQ(text(panel.bigtext[2]), "     SHUFFLE");
  EXPECT_EQ(text(panel.smalltext[1]), " one word");
  EXPECT_EQ(text(panel.count[0]), "55");
  EXPECT_EQ(text(panel.count[1]), "155");
  EXPECT_EQ(text(panel.freetext), "free");
}

TEST_F(DialogsTest, AResetClearsOnlyTheCurrentLanguageAndKeepsItsDecoys) {
  ProgressRecord record;
  record.finishedLevels[Sp] = 5;
  record.finishedLevels[Fr] = 2;
  record.foundWords[Sp] = {3, 1};
  record.sliceHintWords[Sp] = {4};
  record.sliceHintDepths[Sp] = {1};
  record.wordHintWords[Sp] = {2};
  record.decoySlices[Sp] = {"AB", "CD"};
  record.foundWords[Fr] = {7};
  record.coins = 321;
  record.save();
  LangList::translate = Sp;

  Node& button = root.addChild("reset");
  animated(button);
  button.setActive(false);
  auto& reset = root.addComponent<ResetProgress>();
  reset.ResetButton = button;
  reset.value = 1;
  startAll();
  EXPECT_TRUE(button.activeSelf()) << "offered from one completed level";
  EXPECT_EQ(button.component<engine::Animation>()->playing(), "ResetButtonStart");

  reset.ClearProgress();
  const ProgressRecord after = stored();
  EXPECT_EQ(after.finishedLevels[Sp], 0);
  EXPECT_TRUE(after.foundWords[Sp].empty());
  EXPECT_TRUE(after.sliceHintWords[Sp].empty());
  EXPECT_TRUE(after.sliceHintDepths[Sp].empty());
  EXPECT_TRUE(after.wordHintWords[Sp].empty());
  EXPECT_EQ(after.decoySlices[Sp], (std::vector<std::string>{"AB", "CD"}));
  EXPECT_EQ(after.finishedLevels[Fr], 2);
  EXPECT_EQ(after.foundWords[Fr], std::vector<int>{7});
  EXPECT_EQ(after.coins, 321);
  EXPECT_EQ(button.component<engine::Animation>()->playing(), "ResetButtonStop");
}

TEST_F(DialogsTest, TheResetIsNotOfferedBelowItsLevelCount) {
  ProgressRecord record;
  record.finishedLevels[En] = 2;
  record.save();
  Node& button = root.addChild("reset");
  button.setActive(false);
  auto& reset = root.addComponent<ResetProgress>();
  reset.ResetButton = button;
  reset.value = 3;
  startAll();
  EXPECT_FALSE(button.activeSelf());
}

TEST_F(DialogsTest, ShowWindowWithNoClipOnlyActivates) {
  Node& window = root.addChild("window");
  auto& anim = animated(window);
  window.setActive(false);
  auto& windows = root.addComponent<WindowsPrefab>();
  windows.ShowWindow(&window, "");
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FALSE(anim.isPlaying());
  windows.ShowWindow(&window, "reglamentwindow_anim");
  EXPECT_EQ(anim.playing(), "reglamentwindow_anim");
}

TEST_F(DialogsTest, PleaseWaitFollowsTheStoredLanguageOrElseTheGamesLanguage) {
  struct Case {
    bool file;
    int storedLanguage;
    const char* expected;
  };
  LangList::translate = Ru;
  for (const Case c :
       {Case{true, 4, "por favor aguarde..."}, Case{true, -1, "пожалуйста подождите..."},
        Case{false, 0, "пожалуйста подождите..."}}) {
    std::filesystem::remove(game.dataDirectory() + "/sv.gm");
    if (c.file) {
      ProgressRecord record;
      record.chosenLanguage = c.storedLanguage;
      record.save();
    }
    Node& panel = root.addChild("wait");
    auto& wait = panel.addComponent<PleaseWaitAnim>();
    wait.pleasewaittext = panel.addComponent<Text>();
    startAll();
    EXPECT_EQ(text(wait.pleasewaittext), c.expected);
  }
}

}  // namespace
