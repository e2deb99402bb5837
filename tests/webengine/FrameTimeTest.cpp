/*
 * Checks how frameTime splits the microseconds since the last frame into idle and frame time,
 * comparing both parts for each row of a table.
 */
#include <gtest/gtest.h>

#include "engine/web/FrameTime.h"

namespace {

using engine::web::FrameTime;
using engine::web::kFrame;
using engine::web::kLongestFrame;

TEST(FrameTimeTest, AFrameLastsTheTimeSinceTheLastButNotMoreThanAStallAllows) {
  struct Case {
    engine::Clock::Micros since;
    bool afterRest;
    FrameTime time;
  };
  // After a rest the frame is kFrame long whatever the gap: the remainder becomes idle, held at 0
  // when just 1'000 have passed.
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
