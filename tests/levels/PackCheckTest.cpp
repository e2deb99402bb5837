/*
 * Runs `checkPack` over level packs on disk and compares the lines it returns, and the number of
 * levels it counts, with what is expected. The bundled pack and the test pack are checked as they
 * stand; other packs are built in a temporary folder by `writeWholeLevel`. Since that level raises
 * no problem by itself, a test can change one thing in it and put the resulting lines down to that
 * change.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/levels/PackCheck.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

// Opens the folder anew on each call, so changes to a pack must be on disk before it. `levels` is
// an output: how many levels the checker counted from level_0 on.
std::vector<std::string> problemsOf(const std::string& folder, int& levels) {
  const engine::Resources pack(std::make_unique<engine::FolderAssetSource>(folder));
  return wordslice::checkPack(pack, levels);
}

// Compares whole lines, not parts of them. When the checker's wording changes, the lines here must
// follow, also those expected to be absent, which would otherwise pass unnoticed.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

std::string fixturePng() {
  return readFile(testing_support::fixtureLevels() + "/level_0/image/01.png");
}

// A level as the checker wants it: twenty words in seven languages, twenty
// pictures and a preview.
void writeWholeLevel(const fs::path& level) {
  fs::create_directories(level / "text");
  fs::create_directories(level / "image");
  // This line is 15 bytes long with its line feed, and the byte order mark test cuts off exactly
  // that many. A change of its wording must change the number there.
  std::string words = "# twenty words\n";
  // word0 to word19 differ within a language, so none comes twice. The languages share the same
  // words, which is no problem to the checker.
  for (int w = 0; w < 20; ++w) {
    for (const char* key : {"e:", "f:", "r:", "s:", "p:", "g:", "i:"})
      words += std::string(key) + "word" + std::to_string(w) + "\n";
  }
  writeFile((level / "text" / "words.txt").string(), words);
  for (int i = 1; i <= 20; ++i) {
    const std::string name = (i < 10 ? "0" : "") + std::to_string(i) + ".png";
    writeFile((level / "image" / name).string(), fixturePng());
  }
  writeFile((level / "preview.png").string(), fixturePng());
}

TEST(PackCheckTest, TheBundledPackIsWhole) {
  int levels = 0;
  const auto problems = problemsOf(testing_support::gameAssets() + "/levels", levels);
  EXPECT_GE(levels, 12);
  // `front()` is evaluated only when the expectation fails, and then the list has a first line.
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

// A word list saved with a byte order mark, and JPEG pictures, are fine.
TEST(PackCheckTest, AByteOrderMarkAndJpegPicturesAreNoProblem) {
  testing_support::TempDir pack;
  const fs::path level = fs::path(pack.path()) / "level_0";
  writeWholeLevel(level);
  const std::string words = (level / "text" / "words.txt").string();
  // Without the remark line, so that "e:word0" comes first, after the mark.
  writeFile(words, "\xEF\xBB\xBF" + readFile(words).substr(15));
  // The PNG has to go before the JPEG takes its number, or the level would hold twenty-one picture
  // files for twenty words.
  fs::remove(level / "image" / "02.png");
  writeFile((level / "image" / "02.jpg").string(), testing_support::jpegSkeleton(64, 48));
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels);
  EXPECT_EQ(levels, 1);
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Whatever a pack holds, the checker says what the game will refuse, and
// quickly: nothing too large is read.
TEST(PackCheckTest, WhatTheGameRefusesIsTold) {
  // `spoil` changes a whole level already on disk. `told` lists lines that must be among the
  // problems; further lines are allowed.
  struct Case {
    const char* what;
    std::function<void(const fs::path& level)> spoil;
    std::vector<std::string> told;
  };
  // Declared before the cases because their lambdas hold it by reference.
  const auto image = [](const fs::path& level, const std::string& name) {
    return (level / "image" / name).string();
  };
  const std::vector<Case> cases{
      {"a word list of 50 MB",
       [](const fs::path& level) { fs::resize_file(level / "text" / "words.txt", 50 << 20); },
       {"level_0 text/words.txt: larger than 65536 bytes, not read",
        "level_0 en: 0 words, 20 expected"}},
      {"a word list of too many lines",
       [](const fs::path& level) {
         // The list is 1205 bytes before this and 11205 after it, well under 65536, so only the
         // limit on lines can refuse it. The stream is a temporary and closes at the end of the
         // statement, before the checker reads the file.
         std::ofstream(level / "text" / "words.txt", std::ios::app) << std::string(10000, '\n');
       },
       {"level_0 text/words.txt: more than 1000 lines, not read",
        "level_0 it: 0 words, 20 expected"}},
      {"a link that leads nowhere, which still counts as the third picture",
       [&](const fs::path& level) {
         // The name must be free first: `create_symlink` fails on an existing one. The target is
         // relative, so it is looked up in the image folder, which has no gone.png.
         fs::remove(image(level, "03.png"));
         fs::create_symlink("gone.png", image(level, "03.png"));
       },
       {"level_0 image/03.png: a link that leads nowhere"}},
      {"a folder named as a picture, which still counts as the fourth",
       [&](const fs::path& level) {
         fs::remove(image(level, "04.png"));
         fs::create_directory(image(level, "04.png"));
       },
       {"level_0 image/04.png: a folder, not a file"}},
      {"a PNG cut short",
       [&](const fs::path& level) {
         // The signature (8 bytes) and the IHDR chunk (25) end at byte 33, so 40 bytes stop inside
         // the header of the next chunk.
         writeFile(image(level, "05.png"), fixturePng().substr(0, 40));
       },
       {"level_0 image/05.png: a PNG picture cut short"}},
      {"a PNG whose chunk is damaged",
       [&](const fs::path& level) {
         std::string png = fixturePng();
         // Chunk data after IHDR starts at byte 41, so this leaves length and type whole and only
         // breaks the match with the chunk's checksum. It needs a fixture whose IDAT chunk comes
         // right after IHDR.
         png[42] = static_cast<char>(png[42] ^ 0x55);  // in the pixels
         writeFile(image(level, "05.png"), png);
       },
       {"level_0 image/05.png: a damaged PNG picture (chunk IDAT)"}},
      {"a text named as a picture",
       [&](const fs::path& level) { writeFile(image(level, "06.png"), "GIF89a, or so"); },
       {"level_0 image/06.png: not a PNG or JPEG picture"}},
      {"a PNG of 20000 x 20000",
       [&](const fs::path& level) {
         writeFile(image(level, "07.png"),
                   testing_support::pngClaiming(fixturePng(), 20000, 20000));
       },
       {"level_0 image/07.png: 20000x20000 pixels, more than 4096x4096, not decoded"}},
      {"a JPEG too wide, and one cut short",
       [&](const fs::path& level) {
         fs::remove(image(level, "08.png"));
         fs::remove(image(level, "09.png"));
         // 5000x10 is far fewer pixels than 4096x4096, so this case shows that the limit holds for
         // each side, not for the area.
         writeFile(image(level, "08.jpg"), testing_support::jpegSkeleton(5000, 10));
         const std::string whole = testing_support::jpegSkeleton(10, 10);
         writeFile(image(level, "09.jpeg"), whole.substr(0, whole.size() - 4));
       },
       {"level_0 image/08.jpg: 5000x10 pixels, more than 4096x4096, not decoded",
        "level_0 image/09.jpeg: a JPEG picture cut short"}},
      {"a preview that is no picture",
       [](const fs::path& level) { writeFile((level / "preview.png").string(), ""); },
       {"level_0 preview.png: not a PNG or JPEG picture"}},
  };
  // A new pack for each case keeps the damage of one out of the next.
  for (const Case& c : cases) {
    testing_support::TempDir pack;
    const fs::path level = fs::path(pack.path()) / "level_0";
    writeWholeLevel(level);
    c.spoil(level);
    int levels = 0;
    const auto problems = problemsOf(pack.path(), levels);
    for (const std::string& line : c.told)
      EXPECT_TRUE(has(problems, line)) << c.what << ":\n" << joined(problems);
    // A picture that is refused still counts as one of the twenty; it must not be reported as
    // missing too.
    EXPECT_FALSE(has(problems, "level_0: 19 pictures for 20 words")) << c.what;
  }
}

// Levels 0, 1, 2, 4 and 5: the game plays three and never reaches the rest.
TEST(PackCheckTest, AGapInTheLevelNumberingIsToldWithTheLevelsNeverPlayed) {
  testing_support::TempDir pack;
  for (int n : {0, 1, 2, 4, 5})
    writeWholeLevel(fs::path(pack.path()) / ("level_" + std::to_string(n)));
  fs::create_directories(fs::path(pack.path()) / "level_07x");  // no level's name
  int levels = 0;
  const auto problems = problemsOf(pack.path(), levels);
  EXPECT_EQ(levels, 3);
  // Comparing the whole list also shows that levels 0 to 2 raise nothing and that level_07x is not
  // named among the levels never played.
  EXPECT_EQ(problems, std::vector<std::string>{
                          "the level pack has no level_3: level_4, level_5 are never played"});
}

}  // namespace
