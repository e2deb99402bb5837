/*
 * Checks the game's dialog components on bare nodes: a test sets the language and the stored
 * record, adds a component, wires its labels and runs one frame to start it. It then reads the
 * label texts, the name of the playing clip or the record in the store. The language index is
 * static and is read when a component starts, so it has to be set before that frame. A component
 * added later needs a frame of its own.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/scenes/Clips.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/lang/GameTables.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/HintPanelCaptions.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/PleaseWaitPanel.h"
#include "game/scenes/ProgressReset.h"
#include "game/scenes/RateDialog.h"
#include "game/scenes/RulesDialog.h"
#include "game/scenes/VictoryTexts.h"
#include "game/tools/LevelTextExport.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace wordslice;
using engine::Handle;
using engine::Node;
using engine::Text;
using testing_support::GameHarness;

// Positions in the tables and record arrays that are kept by language. The enum is unscoped so
// that its values convert to int and index them directly; some tests also use 4 and 5, which have
// no name here.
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
  // Gives the node the game's own clips, so that a component can start one by name and the test
  // can ask which is playing.
  engine::Animation& animated(Node& n) {
    auto& a = n.addComponent<engine::Animation>();
    a.library = app::gameClips();
    return a;
  }
  void startAll() { game.app().runFrames(1); }
  // Loads into a new record, so a test sees what was saved and not what a component holds in
  // memory.
  ProgressRecord stored() const {
    ProgressRecord r;
    r.load();
    return r;
  }

  // The game started in the export tool's scene, which does nothing without
  // a job, so that the dialogs' tree is all that runs.
  GameHarness game{{}, {}, GameHarness::Ads::Recorded, LevelTextExport::kToolSceneName};
  // Must stay below `game`, since its initialiser already runs a frame of it.
  Node& root = startedTree(game);
};

TEST_F(DialogsTest, RulesAndRateDialogsInRussianAndSpanish) {
  LanguageChoice::languageIndex = Ru;
  auto& rules = root.addComponent<RulesDialog>();
  rules.title = label("rulesTitle");
  rules.rules = label("rulesText");
  rules.okLabel = label("rulesOk");
  startAll();
  EXPECT_EQ(text(rules.title), "ПРАВИЛА");
  EXPECT_EQ(text(rules.okLabel), "ок");
  EXPECT_EQ(text(rules.rules), GameTables::rulesText[Ru]);

  // The language changes only after the first dialog has started, so each dialog is started under
  // its own language.
  LanguageChoice::languageIndex = Sp;
  Node& window = root.addChild("rate");
  // The Animation has to be there before the frame, because the dialog starts its opening clip on
  // the window as it starts.
  animated(window);
  auto& rate = window.addComponent<RateDialog>();
  rate.window = window;
  rate.title = label("rateTitle");
  rate.invitation = label("rateText");
  rate.rateLabel = label("rateButton");
  rate.closeLabel = label("closeButton");
  startAll();
  EXPECT_EQ(text(rate.title), "CRITICAR");
  EXPECT_EQ(text(rate.invitation), "Si les gusta este juego, por favor, denos su opinión!");
  EXPECT_EQ(text(rate.closeLabel), "CERRAR");
  EXPECT_EQ(window.component<engine::Animation>()->playing(), "ratewindow_anim");
}

TEST_F(DialogsTest, RatingIsStoredBeforeTheStorePageOpens) {
  ProgressRecord{}.save();
  auto& rate = root.addComponent<RateDialog>();
  startAll();
  rate.openStorePage();
  EXPECT_TRUE(stored().rated);
  ASSERT_EQ(game.app().links().opened().size(), 1u);
  EXPECT_EQ(game.app().links().opened()[0],
            "market://details?id=" + game.settings().applicationIdentifier);
  // The expected address above is built from this same setting and would match whatever it held,
  // so the identifier is also checked by itself.
  EXPECT_EQ(game.settings().applicationIdentifier, "org.wordslice.game");
}

TEST_F(DialogsTest, ThePraiseComesFromTheRowOfTheLanguage) {
  struct Case {
    int lang;
    int drawn;
    const char* praise;
  };
  // The number drawn means something only within its language's row: 3 in English and 4 in
  // language 5 give the same praise. Language 5 shows English praise, yet its next label comes
  // from its own row.
  for (const Case c :
       {Case{Sp, 4, "¡Qué bien!"}, Case{En, 3, "Good job!"}, Case{5, 4, "Good job!"}}) {
    LanguageChoice::languageIndex = c.lang;
    Node& window = root.addChild("victory");
    auto& victory = window.addComponent<VictoryTexts>();
    victory.praiseLabel = window.addChild("praise").addComponent<Text>();
    victory.nextLabel = window.addChild("next").addComponent<Text>();
    // Queues the number that the window will draw when it starts, so it has to come before the
    // frame.
    game.app().services().random().script({c.drawn});
    startAll();
    EXPECT_EQ(text(victory.praiseLabel), c.praise);
    EXPECT_EQ(text(victory.nextLabel), GameTables::nextText[static_cast<std::size_t>(c.lang)]);
  }
  EXPECT_EQ(GameTables::praiseCaptions, GameTables::praiseTexts);
  // An English window draws among four: five would be out of range.
  LanguageChoice::languageIndex = En;
  Node& window = root.addChild("victory");
  window.addComponent<VictoryTexts>();
  // A draw among four gives 0 to 3, so 4 is the first number past the end, although the same 4 was
  // accepted above for Spanish and language 5.
  game.app().services().random().script({4});
  EXPECT_THROW(startAll(), std::logic_error);
}

// Sets no language and expects English, so it relies on the index not being carried over from
// another test. The blanks are part of the captions: five before a big one, one before a small
// one.
TEST_F(DialogsTest, TheHintPanelShowsItsCaptionsWithLeadingBlanksAndThePrices) {
  auto& panel = root.addComponent<HintPanelCaptions>();
  panel.title = label("hint");
  for (std::size_t i = 0; i < 3; ++i) {
    panel.bigCaptions[i] = label("big" + std::to_string(i));
    panel.smallCaptions[i] = label("small" + std::to_string(i));
  }
  panel.prices = {label("price0"), label("price1")};
  panel.freeCaption = label("free");
  startAll();
  EXPECT_EQ(text(panel.title), "HELP");
  EXPECT_EQ(text(panel.bigCaptions[0]), "     REVEAL");
  EXPECT_EQ(text(panel.bigCaptions[2]), "     SHUFFLE");
  EXPECT_EQ(text(panel.smallCaptions[1]), " one word");
  EXPECT_EQ(text(panel.prices[0]), "55");
  EXPECT_EQ(text(panel.prices[1]), "155");
  EXPECT_EQ(text(panel.freeCaption), "free");
}

TEST_F(DialogsTest, AResetClearsOnlyTheCurrentLanguageAndKeepsItsDecoys) {
  // Fills every list of the Spanish row, and gives French a few values of its own, so that a reset
  // which clears too little or too much shows up.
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
  // The record must be in the store before the frame, as the offer is decided when the component
  // starts.
  record.save();
  LanguageChoice::languageIndex = Sp;

  Node& button = root.addChild("reset");
  animated(button);
  // Hidden beforehand, so that only the component can have made it active. Five finished levels
  // against a threshold of 1 are enough for the offer.
  button.setActive(false);
  auto& reset = root.addComponent<ProgressReset>();
  reset.resetButton = button;
  reset.levelsToOffer = 1;
  startAll();
  EXPECT_TRUE(button.activeSelf()) << "offered from one completed level";
  EXPECT_EQ(button.component<engine::Animation>()->playing(), "ResetButtonStart");

  reset.clearProgress();
  // Read back from the store without a save by the test, so clearProgress has to save the record
  // itself.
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
  auto& reset = root.addComponent<ProgressReset>();
  reset.resetButton = button;
  // Two finished levels are one short of three, so the button stays hidden; it needs no clips
  // because none is to play.
  reset.levelsToOffer = 3;
  startAll();
  EXPECT_FALSE(button.activeSelf());
}

TEST_F(DialogsTest, ShowingAWindowWithNoClipOnlyActivatesIt) {
  Node& window = root.addChild("window");
  auto& anim = animated(window);
  window.setActive(false);
  auto& windows = root.addComponent<BoardWindows>();
  // Needs no frame, since showWindow acts within the call. An empty name activates the window and
  // leaves its Animation idle; the second call finds the window active and just starts the clip.
  windows.showWindow(&window, "");
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FALSE(anim.isPlaying());
  windows.showWindow(&window, "reglamentwindow_anim");
  EXPECT_EQ(anim.playing(), "reglamentwindow_anim");
}

TEST_F(DialogsTest, PleaseWaitFollowsTheStoredLanguageOrElseTheGamesLanguage) {
  struct Case {
    bool file;
    int storedLanguage;
    const char* expected;
  };
  LanguageChoice::languageIndex = Ru;
  // A stored 4 wins over the game's Russian, while -1 stands for no choice and falls back to it.
  // Without a file the 0 goes unused, and the Russian text shows that a missing record is not
  // taken for language 0.
  for (const Case c :
       {Case{true, 4, "por favor aguarde..."}, Case{true, -1, "пожалуйста подождите..."},
        Case{false, 0, "пожалуйста подождите..."}}) {
    // The save of an earlier pass would otherwise still be there for the case that needs no file.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(game.dataDirectory() + "/sv.gm");
    if (c.file) {
      ProgressRecord record;
      record.chosenLanguage = c.storedLanguage;
      record.save();
    }
    // Each pass needs a new panel, because the text is chosen when the component starts.
    Node& panel = root.addChild("wait");
    auto& wait = panel.addComponent<PleaseWaitPanel>();
    wait.label = panel.addComponent<Text>();
    startAll();
    EXPECT_EQ(text(wait.label), c.expected);
  }
}

}  // namespace
