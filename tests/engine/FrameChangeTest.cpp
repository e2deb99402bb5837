/*
 * Checks how the world tells its host whether a frame changed anything and when the next one is
 * needed. The tests run a frame, then read three answers: whether the draw list changed, whether
 * the frame did anything, and the next wake, which is either the next frame or a point in time.
 * The fixture supplies a settled panel, so that a reported change comes from the test's own step.
 * The last tests follow the same wake times through a local ad network, first driven by hand with
 * explicit times and then inside an app.
 */
#include <gtest/gtest.h>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/anim/Animation.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Clock;
using engine::Node;

// A panel with a picture, a label and a clip, drawn, left to settle.
class FrameChangeTest : public EngineTest {
 protected:
  FrameChangeTest() {
    auto library = std::make_shared<engine::ClipLibrary>();
    library->add(engine::Clip{
        "pulse",
        0.5f,
        false,
        {engine::Track{"",
                       engine::TrackProperty::Scale,
                       {engine::Keyframe{0, {1, 1}}, engine::Keyframe{0.5f, {1.2f, 1.2f}}}}},
        {}});
    anim.library = library;
    panel.setSize({400, 200});
    label.node().setSize({300, 100});
    label.text = "Play";
    world().setDrawListWanted(true);
    // Nodes drawn for the first time count as a change, so these frames must pass before a test
    // looks for one.
    frames(2);
  }
  // Runs one frame and says whether the world saw a change in it.
  bool frameShowsChange() {
    // The answer describes the last frame run, so the frame has to come before the question.
    frames(1);
    return world().drawListChanged();
  }

  // Members are initialised in the order they are declared, so the panel must stay ahead of the
  // components that are added to it.
  Node& panel = world().createRoot("panel");
  engine::Image& face = panel.addComponent<engine::Image>();
  engine::Text& label = panel.addChild("label").addComponent<engine::Text>();
  engine::Animation& anim = panel.addComponent<engine::Animation>();
};

TEST_F(FrameChangeTest, AFrameThatChangesNothingReportsNoChangeAndNothingDue) {
  frames(1);
  EXPECT_FALSE(world().drawListChanged());
  EXPECT_FALSE(world().frameChanged());
  const engine::FrameWake wake = world().nextWake();
  EXPECT_FALSE(wake.nextFrame);
  EXPECT_FALSE(wake.at.has_value());
  // Writing what is already there is no change either.
  panel.setLocalPosition(panel.localPosition());
  // Taken as a copy, so the next line writes an equal value over the old one. The test thus asks
  // for a comparison of values: a write alone must not count as a change.
  const engine::Color same = face.color;
  face.color = same;
  label.text = "Play";
  frames(1);
  EXPECT_FALSE(world().frameChanged());
}

TEST_F(FrameChangeTest, EveryChangeToWhatIsDrawnIsReported) {
  // The entries build on each other and must keep this order: "shown" undoes "hidden", the two
  // text entries need the label visible again, and "destroyed" looks up the "dot" that "added"
  // made.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"moved",
       [&] {
         panel.setLocalPosition({10, 0, 0});
       }},
      {"resized",
       [&] {
         panel.setSize({420, 200});
       }},
      {"faded", [&] { panel.setOpacity(0.5f); }},
      {"hidden", [&] { label.node().setActive(false); }},
      {"shown", [&] { label.node().setActive(true); }},
      {"text", [&] { label.text = "Stop"; }},
      {"text colour",
       [&] {
         label.color = {1, 0, 0, 1};
       }},
      {"colour",
       [&] {
         face.color = {0, 0, 1, 1};
       }},
      {"picture", [&] { face.sprite = app.services().resources().sprite("pic.png"); }},
      {"added", [&] { panel.addChild("dot").addComponent<engine::Image>(); }},
      {"destroyed", [&] { panel.find("dot")->destroy(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(frameShowsChange()) << what;
    EXPECT_TRUE(world().frameChanged()) << what;
    // A second frame without a further change must be quiet, which shows that a change is reported
    // once and does not leak into the next entry.
    EXPECT_FALSE(frameShowsChange()) << what << ", the frame after";
  }
}

TEST_F(FrameChangeTest, APlayingClipChangesEveryFrameAndKeepsFramesComingUntilItEnds) {
  anim.play("pulse");
  // Five frames of 0.1 s cover the clip's 0.5 s, and after the fifth a further frame is still
  // expected. Only after the sixth is none due.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(frameShowsChange()) << "frame " << i;
    EXPECT_TRUE(world().nextWake().nextFrame) << "frame " << i;
  }
  frames(1);  // the clip has ended
  EXPECT_FALSE(world().nextWake().nextFrame);
  EXPECT_FALSE(frameShowsChange());
}

TEST_F(FrameChangeTest, AChangeToANodeThatIsNotDrawnStillCountsAsAFrameThatDidSomething) {
  label.node().setActive(false);
  frames(1);
  // The two answers part here. The draw list holds nothing of an inactive node, so it stays the
  // same, while the move in the second step still makes the frame count as one that did something.
  label.text = "hidden text";  // not drawn: nothing shows
  EXPECT_FALSE(frameShowsChange());
  label.node().setLocalPosition({0, 50, 0});  // a hidden node gliding somewhere
  EXPECT_FALSE(frameShowsChange());
  EXPECT_TRUE(world().frameChanged());
}

// Waits, then notes that it went on.
class Sleeper : public engine::Component {
 public:
  int woke = 0;
  engine::Routine sleep(float s) {
    co_await engine::seconds(s);
    ++woke;
  }
  engine::Routine nextFrame() {
    co_await engine::nextFrame();
    ++woke;
  }
};

TEST_F(FrameChangeTest, TheNextWakeIsTheEarliestRoutineDeadlineOrTheNextFrame) {
  auto& sleeper = panel.addComponent<Sleeper>();
  frames(1);
  // Read before the routines start, since their deadlines count from this moment. No frame runs
  // before the wake is asked for, so starting a routine is enough to register its deadline. Of 2.0
  // and 0.5 s the earlier wins, although it was started second.
  const Clock::Micros now = app.services().clock().now();
  sleeper.startRoutine(sleeper.sleep(2.0f));
  sleeper.startRoutine(sleeper.sleep(0.5f));
  engine::FrameWake wake = world().nextWake();
  EXPECT_FALSE(wake.nextFrame);
  EXPECT_EQ(wake.at, now + Clock::fromSeconds(0.5));

  sleeper.startRoutine(sleeper.nextFrame());
  EXPECT_TRUE(world().nextWake().nextFrame);
  frames(1);
  EXPECT_EQ(sleeper.woke, 1);
  EXPECT_TRUE(world().frameChanged()) << "a routine resumed";

  // Time passed without frames brings the deadline due.
  world().passIdleTime(Clock::fromSeconds(0.45));
  EXPECT_TRUE(world().nextWake().nextFrame);
  frames(1);
  EXPECT_EQ(sleeper.woke, 2);
  EXPECT_EQ(world().nextWake().at, now + Clock::fromSeconds(2.0));
}

TEST_F(FrameChangeTest, ASceneLoadOrAQueuedTapIsDueInTheNextFrame) {
  world().addScene(0, "empty", [](engine::World&) {});
  world().loadScene(0);
  EXPECT_TRUE(world().nextWake().nextFrame);
  frames(1);
  EXPECT_TRUE(world().frameChanged()) << "the scene's nodes went";
  frames(2);
  // The load removed the fixture's panel, so the tap needs a node made afterwards. The references
  // held by the fixture must not be used from here on.
  Node& button = world().createRoot("button");
  frames(1);
  world().queueTap(button);
  EXPECT_TRUE(world().nextWake().nextFrame);
}

TEST_F(FrameChangeTest, TheLocalAdNetworkWakesForItsLoadsAndEachSecondOfTheVideoCountdown) {
  // No world is involved: the test passes the time in seconds itself, and each answer is the time
  // at which the network next wants an update.
  engine::ads::LocalAdNetwork network{{.loadSeconds = 2, .videoSeconds = 3}};
  EXPECT_EQ(network.nextUpdate(0.0), std::nullopt) << "nothing initialised";
  network.initialize("key", engine::ads::RewardedVideo, false);
  network.update(1.0);
  EXPECT_EQ(network.nextUpdate(1.0), 2.0) << "loads two seconds after it was initialised at 0";
  network.update(2.0);  // loaded, and told
  EXPECT_EQ(network.nextUpdate(2.0), std::nullopt);
  // Shown at 2 with a video of 3 s, hence the end at 5.
  ASSERT_TRUE(network.show(engine::ads::RewardedVideo));  // ends at 5
  EXPECT_EQ(network.nextUpdate(2.0), 2.0) << "its shown event waits for the ad phase";
  network.update(2.0);
  // At 2.5 there are 2.5 s left, which the countdown rounds up to 3. The shown number next changes
  // at 3.0, when exactly 2 are left. At 4.2 the last 0.8 s show as 1, so the next moment of
  // interest is the end at 5.
  EXPECT_DOUBLE_EQ(*network.nextUpdate(2.5), 3.0) << "3 left shows until 2 are left";
  network.update(4.2);
  EXPECT_DOUBLE_EQ(*network.nextUpdate(4.2), 5.0) << "then the end";
  network.update(5.0);
  network.update(5.0);  // the finished event goes out
  EXPECT_EQ(network.nextUpdate(5.0), std::nullopt) << "a finished video waits for its close";
}

TEST(FrameWakeTest, TheWorldWakesForTheAdNetworksTimersAndWaitsForNothingWithoutThem) {
  // Declared before the app so that it is destroyed after it: the app's data directory lies
  // inside. The fixture is not used because its app is set up without this ad network.
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .adNetwork = [] {
                                       return std::make_unique<engine::ads::LocalAdNetwork>(
                                           engine::ads::LocalAdConfig{.loadSeconds = 1.5});
                                     }}};
  app.runFrames(1, 0.1);
  EXPECT_FALSE(app.world().nextWake().at.has_value());
  app.services().ads().initialize("key", engine::ads::Banner, false);
  app.runFrames(1, 0.1);  // initialised at 0.1, loads at 1.6
  EXPECT_EQ(app.world().nextWake().at, Clock::fromSeconds(1.6));
  // The clock stands at 0.2 after two frames, and 1.5 s more bring it to 1.7, past the load time
  // of 1.6. The load is delivered only by the frame that follows.
  app.world().passIdleTime(Clock::fromSeconds(1.5));
  EXPECT_TRUE(app.world().nextWake().nextFrame);
  app.runFrames(1, 0.1);
  EXPECT_TRUE(app.world().frameChanged()) << "the ad phase delivered the load";
  EXPECT_TRUE(app.services().ads().isLoaded(engine::ads::Banner));
  // An empty wake means neither a next frame nor a time: with the load delivered, nothing is
  // pending.
  EXPECT_EQ(app.world().nextWake(), engine::FrameWake{});
}

}  // namespace
}  // namespace engine_test
