/*
 * Checks the colours the hint buttons are really painted with while the coin balance moves up and
 * down. The fixture saves a purse, opens a level and runs a frame; look() then finds the draw
 * commands at a button's rectangle, and expectPlain() and expectDimmed() judge their colours. The
 * one test is a single story in which each balance follows from the step before, so its steps
 * cannot be reordered.
 */
#include <algorithm>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Style.h"
#include "engine/draw/DrawList.h"
#include "engine/headless/FakeAdSdk.h"
#include "engine/scene/World.h"
#include "game/ads/AdsManager.h"
#include "game/hints/HintPanel.h"
#include "game/levellist/LevelList.h"
#include "tests/support/BoardFixture.h"

namespace paths = wordslice::app::paths;
namespace style = wordslice::app::style;

namespace board_test {
namespace {

using namespace wordslice;

// How the last frame drew a hint button: its face and its price.
struct Look {
  engine::Color face;
  engine::Color price;
};

// The first fixture level with 130 coins: the slice hint (55) is paid for,
// the word hint (155) is not.
class HintLookTest : public BoardTest {
 protected:
  // The purse is saved before the game scene is entered, and the draw list is switched on before
  // the frames that the checks read.
  HintLookTest() {
    ProgressRecord record = stored();
    record.coins = 130;
    record.save();
    game->world().setDrawListWanted(true);
    enterGame();
    openLevel(0);
    game->find(paths::kRulesWindow)->setActive(false);
    game->find(paths::kLevelPanel)->setWorldPosition(LevelList::kAway);  // as the list leaves it
    // look() reads the last drawn frame, so one has to run after the window is hidden and the
    // panel moved.
    game->app().runFrames(1);
  }

  // Returns the first command of the wanted kind whose rectangle equals the node's exactly. The
  // reference points into the draw list, so copy what you need before another frame runs. A
  // missing command throws, which fails the test with the node's name.
  template <class Command>
  const Command& drawnAt(const engine::Node& node) {
    const auto& list = game->world().drawList().commands();
    const engine::Rect rect = node.canvasRect();
    const auto found = std::find_if(list.begin(), list.end(), [&](const engine::DrawCommand& c) {
      const auto* command = std::get_if<Command>(&c);
      return command != nullptr && command->rect == rect;
    });
    if (found == list.end()) throw std::runtime_error("not drawn: " + node.name());
    return std::get<Command>(*found);
  }
  // The face is the filled rectangle of the button itself, the price the text run of its
  // Price/Amount child. Both nodes must exist, as the results of find() are used unchecked.
  Look look(std::string_view button) {
    const engine::Node& b = *game->find(button);
    return {drawnAt<engine::FillRect>(b).color,
            drawnAt<engine::TextRun>(*b.find("Price/Amount")).color};
  }
  // The `when` text goes into each message because a failure is reported at the line in this
  // helper, not at the call.
  void expectPlain(std::string_view button, engine::Color face, const std::string& when) {
    const Look l = look(button);
    EXPECT_EQ(l.face, face) << button << ", " << when;
    EXPECT_EQ(l.price, style::kInk) << button << ", " << when;
  }
  // No exact shade is demanded. Greyness is the gap between the largest and smallest channel:
  // (0.9, 0.5, 0.1) has 0.8, and mixed halfway with mid grey, (0.7, 0.5, 0.3), it has 0.4. A plain
  // colour that is itself grey has gap 0 and could never pass.
  void expectDimmed(std::string_view button, engine::Color face, const std::string& when) {
    const Look l = look(button);
    EXPECT_NE(l.face, face) << button << ", " << when;
    EXPECT_EQ(l.face.a, face.a) << "dimmed, not see-through";
    EXPECT_LT(std::max({l.face.r, l.face.g, l.face.b}) - std::min({l.face.r, l.face.g, l.face.b}),
              std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}))
        << button << ", " << when << ": greyer than its plain colour";
    EXPECT_EQ(l.price, style::kWarning) << button << ", " << when;
  }
  engine::ads::FakeAdSdk& sdk() { return game->app().ads(); }
};

// From the frame the balance changes, whatever changes it; the free shuffle
// is never dimmed, and a tap on a dimmed hint still reaches the hint.
TEST_F(HintLookTest, AHintTheCoinsDoNotPayForIsDrawnDimmedUntilTheyDo) {
  expectPlain(paths::kSliceHint, style::kAccent, "130 coins");
  expectDimmed(paths::kWordHint, style::kChosen, "130 coins");

  auto& ads = *game->find(paths::kAds)->component<AdsManager>();
  sdk().setLoaded(128, true);
  sdk().setCanShow(128, true);
  ads.showRewardedVideo();
  // The reward arrives inside the next frame, so that one frame must both add the coins and
  // repaint the button: 130 + 25 = 155, exactly the price of the word hint.
  sdk().raiseInNextFrame(
      [this] { sdk().rewardedVideoListener()->onRewardedVideoFinished(25, "coins"); });
  game->app().runFrames(1);
  ASSERT_EQ(board().coinsLabel->text, "155");
  expectPlain(paths::kWordHint, style::kChosen, "155 coins after a video");

  game->app().services().random().script({5});  // the word hint's word: not one spelt below
  ASSERT_TRUE(game->tap(paths::kWordHint));
  ASSERT_EQ(board().coinsLabel->text, "0");
  expectDimmed(paths::kSliceHint, style::kAccent, "0 coins after a word hint");
  expectDimmed(paths::kWordHint, style::kChosen, "0 coins after a word hint");
  expectPlain(paths::kShuffle, style::kGood, "0 coins");

  // A refused tap shows in the log line and leaves the saved balance at 0.
  ASSERT_TRUE(game->tap(paths::kSliceHint));
  EXPECT_TRUE(game->app().logged(engine::LogLevel::Info, HintPanel::kSmallRefused));
  EXPECT_EQ(stored().coins, 0);

  solve(0);
  ASSERT_EQ(board().coinsLabel->text, "3");
  expectDimmed(paths::kSliceHint, style::kAccent, "3 coins after a found word");
  ProgressRecord record = stored();
  // The saved record is changed under the running game. The next found word adds its 3 coins to
  // this value, 52 + 3 = 55, which is exactly the price of the slice hint.
  record.coins = 52;
  record.save();
  solve(1);
  ASSERT_EQ(board().coinsLabel->text, "55");
  expectPlain(paths::kSliceHint, style::kAccent, "55 coins after a found word");
  expectDimmed(paths::kWordHint, style::kChosen, "55 coins after a found word");
}

}  // namespace
}  // namespace board_test
