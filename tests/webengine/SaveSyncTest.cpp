#include <gtest/gtest.h>

#include "engine/web/SaveSync.h"

namespace {

using engine::web::SaveSync;

// A sync that the test ends when it likes, counting how many ran at once.
struct Storage {
  int started = 0;
  int running = 0;
  int mostAtOnce = 0;
  SaveSync sync{[this] {
    ++started;
    mostAtOnce = std::max(mostAtOnce, ++running);
  }};
  void end(bool stored = true) {
    --running;
    sync.finished(stored);
  }
};

TEST(SaveSyncTest, ChangesDuringASyncMakeOneMoreSyncAfterIt) {
  Storage s;
  s.sync.changed();
  EXPECT_EQ(s.started, 1);
  for (int i = 0; i < 5; ++i) s.sync.changed();  // saves while the first sync runs
  EXPECT_EQ(s.started, 1);
  EXPECT_TRUE(s.sync.queued());
  s.end();
  EXPECT_EQ(s.started, 2);  // the last change is stored too
  EXPECT_FALSE(s.sync.queued());
  s.end();
  EXPECT_EQ(s.started, 2);
  EXPECT_FALSE(s.sync.running());
  EXPECT_EQ(s.mostAtOnce, 1);
  EXPECT_EQ(s.sync.stored(), 2u);
}

TEST(SaveSyncTest, AFailedSyncIsCountedAndTheNextChangeTriesAgain) {
  Storage s;
  s.sync.changed();
  s.end(false);
  EXPECT_EQ(s.sync.failed(), 1u);
  EXPECT_EQ(s.sync.stored(), 0u);
  s.sync.changed();
  EXPECT_EQ(s.started, 2);
  s.end();
  EXPECT_EQ(s.sync.stored(), 1u);
}

TEST(SaveSyncTest, AnEndWithNoSyncRunningChangesNothing) {
  Storage s;
  s.sync.finished(true);  // a stray callback
  EXPECT_EQ(s.sync.stored(), 0u);
  EXPECT_EQ(s.started, 0);
  s.sync.changed();
  s.sync.changed();
  s.end();
  s.end();
  s.sync.finished(true);
  EXPECT_EQ(s.sync.stored(), 2u);
  EXPECT_EQ(s.started, 2);
}

}  // namespace
