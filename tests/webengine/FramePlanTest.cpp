#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/web/FramePlan.h"

namespace {

using engine::FrameWake;
using engine::web::FramePlan;
using engine::web::FrameTime;
using engine::web::kFrame;
using engine::web::kLongestFrame;

TEST(FramePlanTest, RestsAfterTwoQuietFramesUntilTheNextDeadline) {
  struct Case {
    FrameWake wake;
    int quiet;
    FramePlan plan;
  };
  const Case cases[] = {
      {{.nextFrame = true, .at = {}}, 5, {}},  // a clip plays
      {{}, 1, {}},                             // one quiet frame is not enough
      {{}, 2, {.rest = true, .until = {}}},    // nothing due: until input
      {{.nextFrame = false, .at = 1'500'000}, 2, {.rest = true, .until = 1'500'000}},  // a routine
      {{.nextFrame = false, .at = 1'000'000}, 3, {}},  // due now: no rest
      {{.nextFrame = false, .at = 900'000}, 3, {}},    // overdue
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::web::planAfterFrame(c.wake, 1'000'000, c.quiet), c.plan)
        << "quiet " << c.quiet;
  }
}

TEST(FramePlanTest, AFrameLastsTheTimeSinceTheLastButNotMoreThanAStallAllows) {
  struct Case {
    engine::Clock::Micros since;
    bool afterRest;
    FrameTime time;
  };
  const Case cases[] = {
      {16'000, false, {.idle = 0, .frame = 16'000}},
      {-5, false, {.idle = 0, .frame = 0}},                              // a clock that went back
      {2'000'000, false, {.idle = 0, .frame = kLongestFrame}},           // a tab in the background
      {2'000'000, true, {.idle = 2'000'000 - kFrame, .frame = kFrame}},  // rested two seconds
      {1'000, true, {.idle = 0, .frame = kFrame}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::web::frameTime(c.since, c.afterRest), c.time) << c.since;
  }
}

}  // namespace
