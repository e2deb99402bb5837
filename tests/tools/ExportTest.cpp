#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/tools/LevelTextExport.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using wordslice::LevelTextExport;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two levels of word lists, and output folders for them.
class ExportTest : public ::testing::Test {
 protected:
  ExportTest() {
    write("level_0/text/words.txt", "e:house\ne:door\nf:maison\nr:дом\n");
    write("level_1/text/words.txt", "ge:sonne\ne:sun\ne:\ne:moon\ne:\n");
    fs::create_directories(out / "level_0" / "text");
    fs::create_directories(out / "level_1" / "text");
  }
  void write(const std::string& path, const std::string& content) {
    fs::create_directories((fs::path(pack.path()) / path).parent_path());
    std::ofstream(fs::path(pack.path()) / path, std::ios::binary) << content;
  }
  int runTool(int num, int max) {
    game.app().clearLog();
    auto& tool = game.world().createRoot("tool").addComponent<LevelTextExport>();
    tool.pathPrefix = (out / "level_").string();
    tool.level = num;
    tool.levelCount = max;
    game.app().runFrames(1);
    return static_cast<int>(game.app().log().size());
  }
  int logged(const std::string& line) {
    int n = 0;
    for (const auto& l : game.app().log()) n += l.message == line ? 1 : 0;
    return n;
  }

  testing_support::TempDir pack;
  testing_support::TempDir target;
  fs::path out = fs::path(target.path()) / "out";
  testing_support::GameHarness game{{}, pack.path()};
};

TEST_F(ExportTest, TheFirstRunMakesEmptyFilesAndTheSecondFillsThem) {
  runTool(0, 2);
  EXPECT_EQ(logged("ok"), 14);
  EXPECT_TRUE(fs::exists(out / "level_1" / "text" / "it.txt"));
  EXPECT_EQ(fs::file_size(out / "level_0" / "text" / "en.txt"), 0u);

  runTool(0, 2);
  EXPECT_EQ(read(out / "level_0" / "text" / "en.txt"), "HOUSE,DOOR");
  EXPECT_EQ(read(out / "level_0" / "text" / "ru.txt"), "ДОМ");
  // Lines of only the key leave no empty field between words, and a comma
  // when they come last. "ge:" holds "e:", so German's line counts as English.
  EXPECT_EQ(read(out / "level_1" / "text" / "en.txt"), "G,SONNE,SUN,MOON,");
  EXPECT_EQ(logged("DONE"), 4)
      << "English, French and Russian of the first level, English of the second";
}

TEST_F(ExportTest, ALanguageWithoutLinesOrAMissingFolderIsSkippedWithALine) {
  fs::remove_all(out / "level_1");
  runTool(0, 2);
  runTool(0, 2);
  EXPECT_EQ(read(out / "level_0" / "text" / "it.txt"), "") << "no Italian line: left as it is";
  EXPECT_GE(logged("export: level 0 has no line with i:, skipped"), 1);
  EXPECT_GE(logged("export: no folder " + (out / "level_1" / "text").string() + ", skipped"), 1);
}

// A word list saved with a byte order mark exports as any other: the mark
// stays out of the file, and the first word is there. A word list past the
// limits exports nothing and says why.
TEST_F(ExportTest, AByteOrderMarkIsDroppedAndAWordListPastTheLimitsIsSkipped) {
  write("level_0/text/words.txt",
        "\xEF\xBB\xBF"
        "e:house\ne:door\n");
  fs::resize_file(fs::path(pack.path()) / "level_1/text/words.txt", 50 << 20);
  runTool(0, 2);
  runTool(0, 2);
  EXPECT_EQ(read(out / "level_0" / "text" / "en.txt"), "HOUSE,DOOR");
  EXPECT_EQ(read(out / "level_1" / "text" / "en.txt"), "");
  EXPECT_EQ(logged("export: level_1/text/words.txt: larger than 65536 bytes, not read, skipped"),
            7);
}

}  // namespace
