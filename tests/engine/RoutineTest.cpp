/*
 * Checks when waiting routines resume, in which order, and what ends them. A test starts a
 * coroutine on a component, steps the frames and compares what the coroutine noted after its
 * waits. The clock moves only with the frames, so the resume times are exact and no real time is
 * spent waiting.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

using engine::Node;

// Notes the clock each time its routine gets past a wait.
class Waiter : public engine::Component {
 public:
  std::vector<double> resumedAt;
  // Shared by several waiters to show their order relative to each other. It stays null where only
  // the times matter, and note() then skips it.
  std::vector<std::string>* order = nullptr;
  std::string name;

  // The argument is taken by value because a coroutine keeps a copy in its own frame, where it
  // outlives the call.
  engine::Routine waitSeconds(float s) {
    co_await engine::seconds(s);
    note();
  }
  engine::Routine waitFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::nextFrame();
      note();
    }
  }

 private:
  void note() {
    resumedAt.push_back(services().clock().time());
    if (order) order->push_back(name);
  }
};

TEST_F(EngineTest, AWaitOfSecondsResumesInTheFirstFrameWhoseClockReachesIt) {
  auto& w = world().createRoot("r").addComponent<Waiter>();
  frames(1);  // clock 0.1
  // The wait starts at 0.1, so it is due at 0.4: two frames reach 0.3 and the third resumes it.
  w.startRoutine(w.waitSeconds(0.3f));
  frames(2);
  EXPECT_TRUE(w.resumedAt.empty());  // 0.3 s: not yet, 0.2 s have passed
  frames(1);
  ASSERT_EQ(w.resumedAt.size(), 1u);
  EXPECT_DOUBLE_EQ(w.resumedAt[0], 0.4);
}

TEST_F(EngineTest, AWaitOfZeroSecondsStillWaitsForTheNextFrame) {
  auto& w = world().createRoot("r").addComponent<Waiter>();
  w.startRoutine(w.waitSeconds(0));
  EXPECT_TRUE(w.resumedAt.empty());
  frames(1);
  EXPECT_EQ(w.resumedAt.size(), 1u);
}

TEST_F(EngineTest, UnevenFramesStillResumeOnTime) {
  auto& w = world().createRoot("r").addComponent<Waiter>();
  w.startRoutine(w.waitSeconds(0.3f));
  app.runFrames(17, 1.0 / 60);  // 0.2833 s
  EXPECT_TRUE(w.resumedAt.empty());
  // 18 * 16667 us is 300006 us, just past the wait, while 17 frames give only 283339 us.
  app.runFrames(1, 1.0 / 60);  // 18 frames of 16667 us pass 0.3 s
  EXPECT_EQ(w.resumedAt.size(), 1u);
}

TEST_F(EngineTest, RoutinesResumeInTheOrderTheyStartedAndEndWithTheirComponent) {
  std::vector<std::string> order;
  Node& root = world().createRoot("r");
  auto& first = root.addChild("first").addComponent<Waiter>();
  auto& second = root.addChild("second").addComponent<Waiter>();
  first.order = second.order = &order;
  first.name = "first";
  second.name = "second";
  // Started in the reverse of the tree order, so the result shows that the start order decides.
  second.startRoutine(second.waitFrames(3));
  first.startRoutine(first.waitFrames(3));
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

  second.node().destroy();
  // In the first of these frames both still resume, and in the second only "first" does. That was
  // its third wait, so its routine is finished too and the scheduler is empty.
  frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "second", "first", "first"}))
      << "the destroyed component's routine runs in its last frame, then ends";
  EXPECT_EQ(world().scheduler().size(), 0u);
}

TEST_F(EngineTest, StopAllRoutinesFromInsideARoutineIsSafe) {
  class SelfStopper : public engine::Component {
   public:
    int steps = 0;
    engine::Routine run() {
      for (;;) {
        co_await engine::nextFrame();
        // The loop has no exit of its own. After the stop the coroutine still runs on to its next
        // wait but is not resumed from there, so the count stays at 2 through the remaining
        // frames.
        if (++steps == 2) stopAllRoutines();
      }
    }
  };
  auto& c = world().createRoot("r").addComponent<SelfStopper>();
  c.startRoutine(c.run());
  frames(5);
  EXPECT_EQ(c.steps, 2);
}

}  // namespace
}  // namespace engine_test
