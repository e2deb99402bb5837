#include <gtest/gtest.h>

#include "engine/scene/FrameRest.h"
#include "engine/scene/World.h"

namespace {

using engine::FrameRest;
using engine::FrameWake;

TEST(FrameRestTest, RestsAfterTwoQuietFramesUntilTheNextDeadline) {
  struct Case {
    FrameWake wake;
    int quiet;
    FrameRest plan;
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
    EXPECT_EQ(engine::restAfterFrame(c.wake, 1'000'000, c.quiet), c.plan) << "quiet " << c.quiet;
  }
}

}  // namespace
