#include <algorithm>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/levels/PackCheck.h"
#include "tests/support/GameHarness.h"

namespace {

std::vector<std::string> problemsOf(const std::string& folder, int& levels) {
  const engine::Resources pack(std::make_unique<engine::FolderAssetSource>(folder));
  return wordslice::checkPack(pack, levels);
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PackCheckTest, TheBundledPackIsWhole) {
  int levels = 0;
  const auto problems = problemsOf(testing_support::gameAssets() + "/levels", levels);
  EXPECT_GE(levels, 12);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The test pack breaks the rules on purpose.
TEST(PackCheckTest, ABrokenPackIsToldLineByLine) {
  int levels = 0;
  const auto problems = problemsOf(testing_support::fixtureLevels(), levels);
  EXPECT_EQ(levels, 3);
  EXPECT_TRUE(has(problems, "level_0 en: word CAT comes twice"));
  EXPECT_TRUE(has(problems, "level_1 en: word 2 is empty"));
  EXPECT_TRUE(has(problems, "level_1: 4 pictures for 20 words"));
  EXPECT_TRUE(has(problems, "level_2 it: 0 words, 20 expected")) << "a language missing";
  EXPECT_FALSE(has(problems, "level_0: no preview.png"));
}

TEST(PackCheckTest, AFolderWithoutLevelsIsNoPack) {
  testing_support::TempDir empty;
  int levels = 0;
  EXPECT_EQ(problemsOf(empty.path(), levels),
            std::vector<std::string>{"no level_0 folder: not a level pack"});
}

}  // namespace
