/*
 * Checks the services that game code leans on: random numbers, the order of names, the listing and
 * reading of resource folders, and the grid layout. The resource tests write real files into the
 * fixture's folder and read them back through the app's resources. The grid gets its places only
 * when a frame runs, so that test runs one before it looks.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/FolderFetch.h"
#include "engine/resources/NaturalOrder.h"
#include "engine/widgets/GridLayout.h"
#include "tests/engine/EngineFixture.h"

namespace engine_test {
namespace {

TEST(RandomTest, DrawsFromTheHalfOpenRangeAndRepeatsForASeed) {
  engine::Random a(42);
  engine::Random b(42);
  std::vector<int> seen(8, 0);
  for (int i = 0; i < 4000; ++i) {
    const int v = a.range(0, 8);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 8);
    ++seen[static_cast<std::size_t>(v)];
    // Both generators must be asked equally often: one draw more from either would put them out of
    // step and the comparison would fail.
    ASSERT_EQ(v, b.range(0, 8));
  }
  // An even spread gives 4000 / 8 = 500 of each value; 350 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 350);  // all eight occur, roughly evenly
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(-3, -2), -3);
}

TEST(RandomTest, ScriptedValuesComeFirstAndMustFitTheRange) {
  engine::Random r(1);
  r.script({3, 0});
  EXPECT_EQ(r.range(0, 8), 3);
  EXPECT_EQ(r.range(0, 1), 0);
  EXPECT_EQ(r.scriptedLeft(), 0u);
  // The upper bound is outside the range, so a scripted 8 does not fit 0 to 8. It throws instead
  // of being clamped, which shows a test whose script no longer matches the draws.
  r.script({8});
  EXPECT_THROW(r.range(0, 8), std::logic_error);
}

// Runs of digits count as numbers, so 2 comes before 10 and a9 before a10. Names of equal value
// still need a fixed order: "01.png" goes before "1.png".
TEST(NaturalOrderTest, NumbersCompareByValue) {
  std::vector<std::string> names{"10.png", "2.png", "1.png", "b.txt", "a10", "a9", "01.png"};
  std::sort(names.begin(), names.end(), engine::naturalLess);
  EXPECT_EQ(names,
            (std::vector<std::string>{"01.png", "1.png", "2.png", "10.png", "a9", "a10", "b.txt"}));
}

TEST_F(EngineTest, ResourcesListAFolderInNaturalOrder) {
  std::filesystem::create_directories(dir.file("level_0/image"));
  for (const char* name : {"10.png", "2.png", "1.jpg", "notes.md"}) {
    std::ofstream(dir.file(std::string("level_0/image/") + name)) << "x";
  }
  std::ofstream(dir.file("level_0/b.txt")) << "second";
  std::ofstream(dir.file("level_0/a.txt")) << "first";
  auto& res = app.services().resources();

  std::vector<std::string> paths;
  for (const auto& s : res.spritesIn("level_0/image")) paths.push_back(s->path);
  // The note is left out because it is no picture. The order comes from the names, not from the
  // order in which the files were written.
  EXPECT_EQ(paths, (std::vector<std::string>{"level_0/image/1.jpg", "level_0/image/2.png",
                                             "level_0/image/10.png"}));
  // A folder may be named with or without a slash at its end.
  const auto texts = res.textsIn("level_0/");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "first");
  EXPECT_TRUE(res.textsIn("missing").empty());
  EXPECT_EQ(res.foldersIn(""), (std::vector<std::string>{"level_0"}));
}

// Files on their way (a web page's level folders) are listed in their place,
// and read as missing until they are there.
TEST_F(EngineTest, AListingShowsTheFilesOnTheirWayInTheirPlace) {
  // Stands in for a download that never finishes: it names files but has none of them present. The
  // names are relative to the folder asked for.
  struct Coming final : engine::FolderFetch {
    bool present(const std::string&) override { return false; }
    void fetchAhead(const std::string&) override {}
    std::vector<std::string> coming(const std::string& folder) const override {
      if (folder == "level_0/image") return {"10.webp", "2.webp", "1.png"};
      if (folder == "level_0") return {"words.txt"};
      return {};
    }
  };
  std::filesystem::create_directories(dir.file("level_0/image"));
  std::ofstream(dir.file("level_0/image/1.png")) << "x";
  auto& res = app.services().resources();
  res.setFolderFetch(std::make_unique<Coming>());

  // "1.png" is both on disk and on its way, and must be listed once. The others are sorted in
  // among the files on disk, not added at the end.
  EXPECT_EQ(res.picturesIn("level_0/image"),
            (std::vector<std::string>{"level_0/image/1.png", "level_0/image/2.webp",
                                      "level_0/image/10.webp"}));
  EXPECT_EQ(res.filesIn("level_0"), std::vector<std::string>{"words.txt"});
  EXPECT_TRUE(res.textsIn("level_0").empty()) << "a text on its way is not read";
  EXPECT_EQ(res.readAtMost("level_0/image/2.webp", 100).status,
            engine::AssetBytes::Status::Missing);
}

// The line limit counts lines, not line endings: the ending of the last line
// starts none, whichever ending the editor wrote.
TEST_F(EngineTest, AWordListOfAsManyLinesAsAllowedIsReadWithOrWithoutAFinalLineEnd) {
  // Puts the ending between lines only, so that each case adds its own final one: three lines with
  // "\n" give "e:ab\ne:ab\ne:ab".
  const auto lines = [](std::size_t n, const std::string& ending) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += (i > 0 ? ending : "") + "e:ab";
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    bool read;
  };
  const std::vector<Case> cases{
      {"1000 lines, a final line feed", lines(1000, "\n") + "\n", true},
      {"1000 lines, none", lines(1000, "\n"), true},
      {"1000 lines, a final carriage return and line feed", lines(1000, "\r\n") + "\r\n", true},
      {"1000 lines, a final carriage return", lines(1000, "\r") + "\r", true},
      {"1001 lines, a final line feed", lines(1001, "\n") + "\n", false},
      {"1001 lines, none", lines(1001, "\n"), false},
      {"1000 lines and an empty one", lines(1000, "\n") + "\n\n", false},
  };
  std::filesystem::create_directories(dir.file("text"));
  auto& res = app.services().resources();
  for (const Case& c : cases) {
    // Binary mode keeps the line endings as written on every platform. The stream is a temporary,
    // closed at the end of the statement, so the whole text is on disk before it is read.
    std::ofstream(dir.file("text/words.txt"), std::ios::binary) << c.text;
    const auto texts = res.textsIn("text/");
    // A refused file still has its entry, with a problem and an empty text, so a caller can say
    // what was wrong.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].problem.empty(), c.read) << c.what << ": " << texts[0].problem;
    EXPECT_EQ(texts[0].text.empty(), !c.read) << c.what;
  }
}

TEST_F(EngineTest, AGridPlacesActiveChildrenInRowsOfSquareCells) {
  engine::Node& grid = world().createRoot("grid");
  grid.setSize({960, 0});
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.cellSize = 240;
  layout.columns = 4;
  for (int i = 0; i < 6; ++i) grid.addChild("t" + std::to_string(i));
  grid.child(1).setActive(false);  // hidden tiles leave no gap
  app.runFrames(1);
  // Five tiles are active, so four columns need two rows: 2 * 240 = 480. The grid sets this height
  // itself.
  EXPECT_EQ(grid.size().y, 480);
  // Places are cell centres from the grid's centre: x is -480 + 120 and y is -240 + 120. With tile
  // 1 hidden, tile 2 takes the second cell and tile 5, the fifth active one, starts the second
  // row.
  EXPECT_EQ(grid.child(0).localPosition(), (engine::Vec3{-360, -120, 0}));
  EXPECT_EQ(grid.child(2).localPosition(), (engine::Vec3{-120, -120, 0}));
  EXPECT_EQ(grid.child(5).localPosition(), (engine::Vec3{-360, 120, 0}));
  EXPECT_EQ(grid.child(5).size(), (engine::Vec2{240, 240}));
}

}  // namespace
}  // namespace engine_test
