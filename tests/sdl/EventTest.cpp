/*
 * Mouse, touch, wheel and key input is tested along the path it takes in the running game: an SDL
 * event is pushed to the queue, the pump reads it and passes it to the world, and a frame lets the
 * app act on it. Events makes the synthetic input from canvas points, turned into the coordinates
 * SDL reports. One fixture plays real game scenes and checks saved progress, focus and quitting;
 * the other checks scrolling in a small scene built by hand.
 */
#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "game/board/BoardController.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileComponent.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace paths = wordslice::app::paths;

namespace sdl_test {
namespace {

namespace scene = wordslice::app;
using testing_support::GameHarness;

// Half the canvas each way, so one window pixel covers 2 canvas pixels; the tolerances of the drag
// tests rest on this.
engine::sdl::WindowOptions smallWindow() {
  engine::sdl::WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.software = true;
  return options;
}

// Synthetic SDL input, posted to the queue the way SDL posts real events.
class Events {
 public:
  explicit Events(engine::sdl::Window& window) : window_(window) {}

  // A canvas point in window coordinates.
  SDL_Point at(engine::Vec2 canvas) const {
    // The letterbox gives output pixels, but SDL reports the mouse in window units, which differ
    // on a high-density display. So output 400 of 1080 in a window 540 wide becomes 200. The cast
    // drops the fraction, which can shift a point by almost one unit.
    const engine::Vec2 out = window_.letterbox().toOutput(canvas);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    const auto box = window_.letterbox();
    return {static_cast<int>(out.x * static_cast<float>(w) / static_cast<float>(box.outputWidth)),
            static_cast<int>(out.y * static_cast<float>(h) / static_cast<float>(box.outputHeight))};
  }
  void button(Uint32 type, engine::Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_.id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    const SDL_Point p = at(canvas);
    e.button.x = p.x;
    e.button.y = p.y;
    SDL_PushEvent(&e);
  }
  void motion(engine::Vec2 canvas) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_.id();
    e.motion.state = SDL_BUTTON_LMASK;
    const SDL_Point p = at(canvas);
    e.motion.x = p.x;
    e.motion.y = p.y;
    SDL_PushEvent(&e);
  }
  // SDL gives a finger's place as a fraction of the window, so the canvas centre becomes 0.5, 0.5
  // and nothing is rounded to whole pixels. The ids are the same at each call, which makes down,
  // motion and up one finger's gesture.
  void finger(Uint32 type, engine::Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    const engine::Vec2 out = window_.letterbox().toOutput(canvas);
    const auto box = window_.letterbox();
    e.tfinger.x = out.x / static_cast<float>(box.outputWidth);
    e.tfinger.y = out.y / static_cast<float>(box.outputHeight);
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_.id();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // Both halves are queued before the next pump, so press and release arrive in the same frame().
  void click(engine::Vec2 canvas) {
    button(SDL_MOUSEBUTTONDOWN, canvas);
    button(SDL_MOUSEBUTTONUP, canvas);
  }
  // Notches of the wheel with the pointer at a canvas point: negative ones
  // roll it towards the player (down the page).
  void wheel(engine::Vec2 canvas, float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window_.id();
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The event carries the pointer's place itself, because pushing events does not move the mouse
    // position SDL keeps.
    const SDL_Point p = at(canvas);
    e.wheel.mouseX = p.x;
    e.wheel.mouseY = p.y;
    SDL_PushEvent(&e);
  }

 private:
  engine::sdl::Window& window_;
};

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Rect r = node.canvasRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The member order matters: the window is built from the game's services, the pump and events from
// the window. Destruction runs the other way, so none outlives what it was built from.
class GameEventTest : public SdlTest {
 protected:
  GameHarness game;
  engine::sdl::Window window{smallWindow(), game.app().services().resources(),
                             game.app().services().log()};
  engine::sdl::EventPump pump{window, game.world()};
  Events events{window};

  void frame() {
    pump.pump();
    game.app().runFrames(1);
  }
};

TEST_F(GameEventTest, AClickOrATouchOnALanguageCardChoosesThatLanguage) {
  struct Case {
    bool touch;
    int language;
  };
  for (const Case c : {Case{false, 2}, Case{true, 5}}) {
    SCOPED_TRACE(c.touch ? "touch" : "mouse");
    // The choice lives in a static and in the saved record. Both are reset, as the touch pass
    // would otherwise start with the mouse pass's language 2 already chosen.
    wordslice::LanguageChoice::languageIndex = 0;
    wordslice::ProgressRecord unchosen;
    unchosen.load();
    unchosen.chosenLanguage = -1;  // so that the scene offers the languages again
    unchosen.save();
    game.load(scene::kLanguageScene);
    game.runFor(1.5);  // the cards have risen into place
    // The cards are children of the content node in language order, so a language's number is also
    // its child index.
    engine::Node* card =
        &game.find(paths::kLangContent)->child(static_cast<std::size_t>(c.language));
    const engine::Vec2 p = centreOf(*card);
    if (c.touch) {
      events.finger(SDL_FINGERDOWN, p);
      events.finger(SDL_FINGERUP, p);
    } else {
      events.click(p);
    }
    frame();
    EXPECT_EQ(wordslice::LanguageChoice::languageIndex, c.language);
    wordslice::ProgressRecord record;
    record.load();
    EXPECT_EQ(record.chosenLanguage, c.language);
  }
}

// Through SDL's own event path: a level opened from the list, the rules
// closed, and a word spelled tile by tile, all with the mouse.
TEST_F(GameEventTest, ClicksOpenALevelAndSpellAWord) {
  wordslice::ProgressRecord record;
  record.chosenLanguage = 0;
  record.save();
  wordslice::MainMenu::tileSize = -1;  // small tiles: the whole grid is in view
  game.load(scene::kGameScene);
  game.runFor(0.5);
  events.click(centreOf(game.find(paths::kLevelButtons)->child(0)));
  frame();
  game.runFor(1.0);
  events.click(centreOf(*game.find(paths::kRulesOk)));
  frame();
  game.runFor(0.5);

  auto& board = *game.find(paths::kBoard)->component<wordslice::BoardController>();
  auto& letters = *game.find(paths::kBoard)->component<wordslice::LetterTiles>();
  ASSERT_EQ(letters.words[2], "APPLE");
  for (const auto& tile : board.model.tiles) {
    auto* c = wordslice::TileComponent::of(tile.get());
    // Tiles of other words are skipped, and so are those not in the grid. The parent is read just
    // before each click, after the frames of the earlier clicks have run.
    if (c->wordNumber != 2 || tile->parent() != board.tileGrid.get()) continue;
    events.click(centreOf(*tile));
    frame();
  }
  // A solved word's entry gives way to the placeholder, and the saved record must list word 2
  // alone.
  EXPECT_EQ(letters.words[2], wordslice::BoardController::kPlaceholder);
  record.load();
  EXPECT_EQ(record.foundWords[0], std::vector<int>{2});
}

TEST_F(GameEventTest, AClickOnTheBackgroundBetweenCardsChoosesNothing) {
  game.load(scene::kLanguageScene);
  game.runFor(1.5);
  engine::Node* content = game.find(paths::kLangContent);
  const engine::Rect first = content->child(0).canvasRect();
  // 14 canvas pixels are 7 window pixels, far more than rounding can shift the point. The gap must
  // stay deeper than that for the click to miss both cards.
  events.click({first.x + first.w / 2, first.y + first.h + 14});  // in the gap below the first card
  frame();
  wordslice::ProgressRecord record;
  record.load();
  EXPECT_EQ(record.chosenLanguage, -1);
  EXPECT_EQ(game.world().tapsDelivered(), 0);
}

TEST_F(GameEventTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
  wordslice::ProgressRecord record;
  record.chosenLanguage = 0;
  record.save();
  game.load(scene::kMenuScene);
  events.key(SDLK_ESCAPE);
  frame();
  EXPECT_TRUE(game.app().services().quitRequested()) << "the back key quits from the menu";
}

// Tab puts the focus on the first language card, the arrows move it, and
// Enter taps it, which chooses that language; a click takes the ring away.
TEST_F(GameEventTest, TheKeyboardFocusesAndChoosesALanguageCard) {
  game.load(scene::kLanguageScene);
  game.runFor(1.5);
  engine::Node* content = game.find(paths::kLangContent);
  events.key(SDLK_TAB);
  frame();
  ASSERT_NE(game.world().keyFocus(), nullptr);
  EXPECT_EQ(game.world().keyFocus(), &content->child(0));
  events.key(SDLK_DOWN);
  frame();
  engine::Node* focused = game.world().keyFocus();
  ASSERT_NE(focused, &content->child(0));
  // The focused card is found by address, so the test does not depend on which card the Down key
  // reaches. With no match, language ends at childCount and the assertion below stops the test.
  std::size_t language = 0;
  while (language < content->childCount() && &content->child(language) != focused) ++language;
  ASSERT_LT(language, content->childCount());
  events.key(SDLK_RETURN);
  frame();
  frame();
  EXPECT_EQ(wordslice::LanguageChoice::languageIndex, static_cast<int>(language));
  events.click({10, 10});
  frame();
  EXPECT_EQ(game.world().keyFocus(), nullptr);
}

// The pump itself handles SDL_QUIT: the request is set with no frame run after it.
TEST_F(GameEventTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  pump.pump();
  EXPECT_TRUE(game.app().services().quitRequested());
}

// A list taller than its viewport, with a button near its top.
class DragTest : public SdlTest {
 protected:
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
  engine::sdl::Window window{smallWindow(), app.services().resources(), app.services().log()};
  engine::sdl::EventPump pump{window, app.world()};
  Events events{window};
  int clicks = 0;
  engine::ScrollView* scroll = nullptr;
  engine::Node* button = nullptr;

  // Positions count from the parent's centre, with y growing downwards. The content's top is at
  // -1500, so the button at -1300 has its centre 200 below it. The viewport spans 560 to 1360 on
  // the canvas, which puts that centre at 760 before scrolling.
  void SetUp() override {
    engine::Node& root = app.world().createRoot("Canvas");
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    engine::Node& view = root.addChild("View");
    view.setSize({800, 800});
    scroll = &view.addComponent<engine::ScrollView>();
    engine::Node& content = view.addChild("Content");
    content.setSize({800, 3000});
    scroll->content = content;
    button = &content.addChild("Button");
    button->setLocalPosition({0, -1300, 0});
    button->setSize({600, 200});
    button->addComponent<engine::Image>();
    button->addComponent<engine::Button>().onClick.add([this] { ++clicks; });
    app.runFrames(1);
  }
  void frame() {
    pump.pump();
    app.runFrames(1);
  }
};

// Five moves of 30 make 150, and the release at the last point adds nothing. The tolerance of 4
// covers whole window pixels: start and end can each be off by nearly 2 canvas pixels. The
// button's centre goes from 760 to about 610.
TEST_F(DragTest, ADragScrollsTheViewUnderItAndIsNotATap) {
  const engine::Vec2 start = centreOf(*button);
  events.button(SDL_MOUSEBUTTONDOWN, start);
  for (int step = 1; step <= 5; ++step)
    events.motion({start.x, start.y - 30.0f * static_cast<float>(step)});
  events.button(SDL_MOUSEBUTTONUP, {start.x, start.y - 150});
  frame();
  EXPECT_NEAR(scroll->offset().y, 150, 4) << "the content followed the pointer up";
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(centreOf(*button).y, start.y - 150, 4);

  events.click(centreOf(*button));  // where the button is now, still in the viewport
  frame();
  EXPECT_EQ(clicks, 1);
}

// Two notches down and one back leave a single step. The last point, at 1800, lies below the
// viewport's end at 1360, so the offset must stay as it was.
TEST_F(DragTest, TheWheelScrollsTheViewUnderThePointerAndNothingElse) {
  events.wheel({540, 960}, -2);  // down the page
  frame();
  EXPECT_NEAR(scroll->offset().y, 2 * engine::sdl::EventPump::kWheelStep, 1);
  events.wheel({540, 960}, 1);
  frame();
  EXPECT_NEAR(scroll->offset().y, engine::sdl::EventPump::kWheelStep, 1);
  events.wheel({540, 1800}, -3);  // outside the view
  frame();
  EXPECT_NEAR(scroll->offset().y, engine::sdl::EventPump::kWheelStep, 1);
  EXPECT_EQ(clicks, 0);
}

// One move covers the whole 200, unlike the small steps of the mouse test, and must still count as
// a drag.
TEST_F(DragTest, ATouchDragScrollsLikeTheMouse) {
  const engine::Vec2 start = centreOf(*button);
  events.finger(SDL_FINGERDOWN, start);
  events.finger(SDL_FINGERMOTION, {start.x, start.y - 200});
  events.finger(SDL_FINGERUP, {start.x, start.y - 200});
  frame();
  EXPECT_NEAR(scroll->offset().y, 200, 4);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace sdl_test
