/*
 * Checks that a missing chain of folders is created in one call, and that a regular file in the
 * way gives false with a reason.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/DataDirectory.h"
#include "tests/support/TempDir.h"

namespace {

TEST(DataDirectoryTest, AFolderThatCannotBeMadeSaysWhy) {
  testing_support::TempDir dir;
  std::string reason;
  EXPECT_TRUE(wordslice::app::ensureDirectory(dir.file("a/b"), reason)) << reason;

  std::ofstream(dir.file("file")) << "x";
  for (const std::string& path : {dir.file("file"), dir.file("file/data")}) {
    SCOPED_TRACE(path);
    reason.clear();
    EXPECT_FALSE(wordslice::app::ensureDirectory(path, reason));
    EXPECT_FALSE(reason.empty());
  }
  reason.clear();
  wordslice::app::ensureDirectory(dir.file("file/data"), reason);
  // The system's text for a path that runs through a file, here file/data below the file.
  EXPECT_EQ(reason, "Not a directory");
}

}  // namespace
