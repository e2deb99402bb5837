/*
 * Checks that a folder watch reports a change once, by making real file changes in a temporary
 * folder and asking changed() after each. The order of calls matters, since each answer is
 * relative to the call before it, or to the watch's construction.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/web/FolderWatch.h"
#include "tests/support/TempDir.h"

namespace {

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(FolderWatchTest, SeesFilesAppearBeReplacedAndGo) {
  testing_support::TempDir dir;
  write(dir.file("sv.gm"), "first");
  engine::web::FolderWatch watch(dir.path());
  EXPECT_FALSE(watch.changed());

  // A save: a temporary file beside it, renamed over it, of the same size.
  write(dir.file("sv.gm.tmp.1"), "other");
  EXPECT_TRUE(watch.changed());
  // "first" and "other" are both five bytes, so the size of sv.gm doesn't show the replacement.
  ASSERT_EQ(std::rename(dir.file("sv.gm.tmp.1").c_str(), dir.file("sv.gm").c_str()), 0);
  EXPECT_TRUE(watch.changed());
  EXPECT_FALSE(watch.changed());

  write(dir.file("sv.gm"), "longer text");  // written in place
  EXPECT_TRUE(watch.changed());
  std::filesystem::create_directory(dir.file("sub"));  // folders are not looked into
  EXPECT_FALSE(watch.changed());
  std::filesystem::remove(dir.file("sv.gm"));
  EXPECT_TRUE(watch.changed());
  EXPECT_FALSE(watch.changed());
}

TEST(FolderWatchTest, AFolderThatIsNotThereIsEmpty) {
  testing_support::TempDir dir;
  engine::web::FolderWatch watch(dir.file("none"));
  EXPECT_FALSE(watch.changed());
  std::filesystem::create_directory(dir.file("none"));
  // A missing folder and an empty one compare equal; only the file below counts as a change.
  EXPECT_FALSE(watch.changed());
  write(dir.file("none/sv.gm"), "x");
  EXPECT_TRUE(watch.changed());
}

}  // namespace
