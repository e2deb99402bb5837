/*
 * Checks when the window loop may sleep, what wakes it and what the window shows afterwards. A
 * table tests the sleep decision by itself; the tests after it open a software-rendered window on
 * a headless app. Some hand the world to runInWindow(), which returns the number of frames it ran
 * once the game quits or a frame limit is reached. The picture test steps a WindowFrame by hand
 * instead, so that it can look at the pixels between two frames. Waits that depend on another
 * thread have a deadline of ten seconds, so a wake that never comes fails the test instead of
 * hanging it.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/platform/Services.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowLoop.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Builders.h"
#include "engine/widgets/Image.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/TempDir.h"

namespace sdl_test {
namespace {

using engine::Clock;
using engine::FrameWake;
using engine::sdl::IdleWait;
using engine::sdl::idleWait;

TEST(IdleWaitTest, TheLoopSleepsOnlyAfterQuietFramesWithNothingDueAndWakesForTheEarliestDeadline) {
  const Clock::Micros now = 5'000'000;
  // A default IdleWait means no sleep: the next frame runs at once. A sleep without a timeout, as
  // in the next constant, lasts until an event comes.
  const IdleWait run{};
  const IdleWait untilAnEvent{.sleep = true, .timeoutMs = std::nullopt};
  struct Case {
    const char* what;
    FrameWake wake;
    int quietFrames;
    IdleWait expected;
  };
  // Sleeping takes at least two quiet frames and no routine that wants the next frame. The timeout
  // is the distance to the deadline in milliseconds, so 2,500,000 microseconds give 2500. It is
  // rounded up because 1,001 microseconds cut to 1 ms would wake the loop just before the
  // deadline, with nothing due yet.
  const Case cases[] = {
      {"a frame that changed something", {}, 0, run},
      {"one quiet frame is not enough", {}, 1, run},
      {"quiet, nothing due: until an event", {}, 2, untilAnEvent},
      {"a clip or a next-frame routine", {.nextFrame = true, .at = std::nullopt}, 5, run},
      {"a deadline", {.nextFrame = false, .at = now + 2'500'000}, 2, {true, 2500}},
      {"rounded up to the millisecond", {.nextFrame = false, .at = now + 1'001}, 3, {true, 2}},
      {"a deadline already reached", {.nextFrame = false, .at = now}, 2, run},
      {"a deadline, but still a change", {.nextFrame = false, .at = now + 1'000'000}, 0, run},
  };
  for (const Case& c : cases) EXPECT_EQ(idleWait(c.wake, now, c.quietFrames), c.expected) << c.what;
}

// Turns its node red after a while, then quits the game a while later.
class LateChange : public engine::Component {
 public:
  engine::Routine run() {
    co_await engine::seconds(0.4f);
    node().component<engine::Image>()->color = {1, 0, 0, 1};
    // The second wait leaves the loop time to paint the red before the quit ends it; the whole
    // routine takes 0.6 s.
    co_await engine::seconds(0.2f);
    services().requestQuit();
  }

 protected:
  void start() override { startRoutine(run()); }
};

// The directory is declared before the app that keeps its data there, so it is still present when
// the app is destroyed.
class WindowLoopTest : public SdlTest {
 protected:
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path()}};
};

TEST_F(WindowLoopTest, AnIdleWindowSleepsToTheNextRoutineDeadlineAndShowsWhatItChanged) {
  engine::Node& panel = app.world().createRoot("panel");
  panel.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  // Blue at first, so that red in the middle at the end proves the late change was painted.
  panel.addComponent<engine::Image>().color = {0, 0, 1, 1};
  panel.addComponent<LateChange>();
  engine::sdl::Window window(
      {.width = 270, .height = 480, .title = "", .software = true, .icon = ""},
      app.services().resources(), app.services().log());

  const int ran = engine::sdl::runInWindow(app.world(), window);
  // At 60 frames a second 0.6 s would take 36 frames; sleeping, a handful.
  EXPECT_LT(ran, 15);
  // The routine's deadlines are on this clock, so 0.4 s and 0.2 s of waiting must add up on it
  // even though few frames ran.
  EXPECT_GE(app.services().clock().time(), 0.6) << "the time slept counts on the game's clock";
  const engine::sdl::SurfacePtr pixels = window.readPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(hasColour(pixels.get(), pixels->w / 2, pixels->h / 2, {1, 0, 0, 1}));
}

// The canvas takes the window's aspect, and what anchors to its bottom edge
// stays at the window's bottom.
TEST_F(WindowLoopTest, ATallWindowHasATallCanvasWithItsBottomPartsAtItsBottom) {
  engine::Node& root = app.world().createRoot("Canvas");
  root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  // The root has to fill the taller canvas, since the strip is anchored to the bottom edge of its
  // parent.
  engine::anchor(root, engine::Anchor::Edge::kFill);
  root.addComponent<engine::Image>().color = {0, 0, 1, 1};
  // Placed for the usual canvas of 1920: its centre at 885 plus half its height, 75, gives 960,
  // the bottom edge measured from the middle. The anchor then has to carry it down on the taller
  // canvas.
  engine::Node& strip =
      engine::filledChild(root, "Strip", {0, 885, 0}, {1080, 150}, {1, 0, 0, 1}).node();
  engine::anchor(strip, engine::Anchor::Edge::kBottom);
  engine::sdl::Window window(
      {.width = 270, .height = 585, .title = "", .software = true, .icon = ""},
      app.services().resources(), app.services().log());
  // Nothing in this world asks to quit, so the loop is limited to two frames.
  engine::sdl::runInWindow(app.world(), window, 2);
  // The width stays 1080, which is 4 units to each of the 270 pixels, and 585 * 4 = 2340.
  EXPECT_EQ(app.services().screen().canvasHeight, 2340);
  const engine::sdl::SurfacePtr pixels = window.readPixels();
  ASSERT_NE(pixels, nullptr);
  // The strip is 150 / 4, about 37 pixels high, so a point 4 pixels above the bottom edge lies
  // well inside it.
  EXPECT_TRUE(hasColour(pixels.get(), pixels->w / 2, pixels->h - 4, {1, 0, 0, 1}))
      << "no bar under the strip";
  EXPECT_TRUE(hasColour(pixels.get(), pixels->w / 2, 4, {0, 0, 1, 1})) << "nor over the top";
}

// The first frame that draws a picture does not wait for it: the picture is
// decoded on worker threads while its tint shows, and its arrival wakes the
// window (as a loop asleep in SDL_WaitEvent), whose next frame paints it
// where it shows, though nothing else changed.
TEST_F(SdlTest, APictureDecodedAheadInAWindowShowsItsTintFirstAndThenItself) {
  testing_support::TempDir assets;
  engine::headless::HeadlessApp game(
      {.dataDirectory = assets.path(), .assetRoots = {assets.path()}});
  const engine::sdl::SurfacePtr red(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  // The file has to exist before the sprite is asked for below; the temporary directory is the
  // only asset root.
  ASSERT_EQ(IMG_SavePNG(red.get(), assets.file("red.png").c_str()), 0);
  engine::Node& canvas = game.world().createRoot("canvas");
  canvas.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  canvas.addComponent<engine::Image>().color = {0, 0, 1, 1};
  engine::Node& photo = canvas.addChild("photo");
  photo.setSize({400, 400});
  auto& image = photo.addComponent<engine::Image>();
  // White as a tint leaves the picture's red unchanged, yet differs from it, so one pixel tells
  // whether the tint or the picture was painted.
  image.color = {1, 1, 1, 1};
  image.sprite = game.services().resources().sprite("red.png");
  engine::sdl::Window window(
      {.width = 270, .height = 480, .title = "", .software = true, .icon = "", .decodeAhead = true},
      game.services().resources(), game.services().log());
  engine::sdl::WindowFrame frame(game.world(), window);
  game.world().setDrawListWanted(true);
  const Clock::Micros dt = Clock::fromSeconds(1.0 / 60);
  frame.pumpEvents();
  ASSERT_TRUE(frame.run(dt));
  auto pixels = window.readPixels();
  ASSERT_NE(pixels, nullptr);
  // The middle of the window. The photo's 400 units are 100 pixels here, so it covers 85 to 185
  // across, and the point (20, 20) checked later lies outside it.
  EXPECT_TRUE(hasColour(pixels.get(), 135, 240, {1, 1, 1, 1})) << "its tint, at once";

  SDL_Event event{};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Other events are taken off the queue and dropped. Each wait lasts at most 100 ms so that the
  // deadline is looked at regularly, and the assertion after the loop tells an arrival from a
  // timeout.
  while (std::chrono::steady_clock::now() < end &&
         (SDL_WaitEventTimeout(&event, 100) == 0 ||
          event.type != engine::sdl::picturesDecodedEvent())) {
  }
  ASSERT_EQ(event.type, engine::sdl::picturesDecodedEvent());
  // The wait above took the event off the queue, so it has to be handed on by hand for the frame
  // to learn that the picture is ready.
  frame.events().handle(event);
  ASSERT_TRUE(frame.run(dt)) << "shown again, though the draw list is the same";
  EXPECT_FALSE(window.painter().changed().whole) << "painted only where the picture shows";
  pixels = window.readPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(hasColour(pixels.get(), 135, 240, {1, 0, 0, 1}));
  EXPECT_TRUE(hasColour(pixels.get(), 20, 20, {0, 0, 1, 1}));
  // The second frame uses the finished picture and does not decode it again.
  EXPECT_EQ(window.painter().pictures().decodes(), 1u);
}

// The window shows the game's icon, an asset; one that cannot be read is
// said in the log, and the window opens all the same.
TEST_F(SdlTest, TheWindowTakesItsIconFromTheAssets) {
  // In turn a readable picture, a file that exists but is no picture, and a name with no file.
  for (const std::string icon : {"icon.png", "sounds/click.wav", "no-such-icon.png"}) {
    SCOPED_TRACE(icon);
    testing_support::TempDir dir;
    engine::headless::HeadlessApp app(
        {.dataDirectory = dir.path(), .assetRoots = {WORDSLICE_ASSET_DIR}});
    engine::sdl::Window window(
        {.width = 135, .height = 240, .title = "", .software = true, .icon = icon},
        app.services().resources(), app.services().log());
    // Compared with a truth value, so the readable icon must also leave no such error in the log.
    EXPECT_EQ(app.logged(engine::LogLevel::Error, "the window's icon " + icon + " cannot be shown"),
              icon != "icon.png");
  }
}

// A quit from another thread (a signal's watcher) ends a window that sleeps
// with nothing due, not after the next event.
TEST_F(WindowLoopTest, AQuitEventEndsAWindowAsleepWithNothingDue) {
  engine::Node& panel = app.world().createRoot("panel");
  panel.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  panel.addComponent<engine::Image>().color = {0, 0, 1, 1};
  engine::sdl::Window window(
      {.width = 270, .height = 480, .title = "", .software = true, .icon = ""},
      app.services().resources(), app.services().log());

  // Atomic because both threads use it while running. The plain flag after it is written only by
  // the quitter and read only after join(), which orders the two.
  std::atomic<bool> ended{false};
  bool neededAnotherEvent = false;
  std::thread quitter([&] {
    // Gives the loop time to pass its quiet frames and fall asleep, so that the quit meets a
    // sleeping window.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    engine::sdl::pushQuitEvent();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Allows ten seconds for the quit alone to end the loop; only after that is the loop counted
    // as still asleep.
    while (!ended && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended) return;
    // Still asleep: another event wakes it, so that the test can end.
    neededAnotherEvent = true;
    SDL_Event other{};
    other.type = SDL_USEREVENT;
    SDL_PushEvent(&other);
  });
  engine::sdl::runInWindow(app.world(), window);
  // Has to be set before join(), or the quitter would wait out its deadline and report a failure.
  ended = true;
  quitter.join();
  EXPECT_FALSE(neededAnotherEvent);
}

}  // namespace
}  // namespace sdl_test
