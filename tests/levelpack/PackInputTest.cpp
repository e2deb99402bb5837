#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "engine/widgets/Image.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/PictureFiles.h"

namespace board_test {
namespace {

namespace fs = std::filesystem;
namespace paths = wordslice::app::paths;
using namespace wordslice;
using Words = std::vector<std::string>;

// A level pack as a pack maker hands it over, played by the game.
class PackInputTest : public BoardTest {
 protected:
  fs::path level() const { return fs::path(pack.path()) / "level_0"; }
  std::string wordFile() const { return (level() / "text" / "words.txt").string(); }
  // The pack of these words, changed by `spoil`, opened in the game.
  void play(const Words& words, const std::function<void()>& spoil) {
    writePack(pack.path(), words);
    spoil();
    startGame({}, pack.path());
    enterGame();
    openLevel(0);
  }
  std::string pictureOf(int word) {
    engine::Node* photo = photoOf(word);
    if (photo == nullptr) return "no photo";
    const auto& sprite = photo->componentInChildren<TileComponent>()->face->sprite;
    return sprite ? fs::path(sprite->path).filename().string() : "no picture";
  }
  bool logged(const std::string& line) {
    for (const auto& l : game->app().log()) {
      if (l.message == line) return true;
    }
    return false;
  }

  testing_support::TempDir pack;
};

// A word list saved with a byte order mark reads all its words: the first
// one is neither lost nor a letter longer, and every picture stays with its
// word, so the level can be finished.
TEST_F(PackInputTest, AWordListWithAByteOrderMarkPlaysAllItsWords) {
  for (const char* first : {"e:", "en:"}) {
    SCOPED_TRACE(first);
    play({"cat", "dog", "bird"}, [&] {
      std::string text = "\xEF\xBB\xBF" + std::string(first) + "cat\n";
      for (const char* w : {"dog", "bird"}) text += "e:" + std::string(w) + "\n";
      text += "f:chat\nf:chien\nf:oiseau\nr:x\nr:y\nr:z\n";
      testing_support::writeFile(wordFile(), text);
    });
    EXPECT_EQ(letters().words, (Words{"CAT", "DOG", "BIRD"}));
    EXPECT_EQ(pictureOf(0), "01.png");
    EXPECT_EQ(pictureOf(2), "03.png");
    EXPECT_EQ(badgeOf(photoOf(0)), "3") << "the count on the first word's photo";
    for (int w = 0; w < 3; ++w) {
      solve(w);
      EXPECT_EQ(letters().words[static_cast<std::size_t>(w)], BoardController::kPlaceholder) << w;
    }
  }
}

// A word list past the limits is not read, the level has no words (so no
// tiles and no photos), and the log says why.
TEST_F(PackInputTest, AWordListPastTheLimitsLeavesTheLevelWithoutWords) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> spoil;
    std::string logged;
  };
  const std::vector<Case> cases{
      {"50 MB", [](const std::string& file) { fs::resize_file(file, 50 << 20); },
       "level_0/text/words.txt: larger than 65536 bytes, not read; the level has no words"},
      {"ten thousand lines, in fewer bytes than allowed",
       [](const std::string& file) {
         std::ofstream(file, std::ios::app) << std::string(10000, '\n');
       },
       "level_0/text/words.txt: more than 1000 lines, not read; the level has no words"},
  };
  for (const Case& c : cases) {
    play({"cat", "dog"}, [&] { c.spoil(wordFile()); });
    EXPECT_TRUE(letters().words.empty()) << c.what;
    EXPECT_TRUE(board().model.tiles.empty()) << c.what << ": no tile, no decoy, no photo";
    EXPECT_TRUE(logged(c.logged)) << c.what;
  }
}

// A word that the board cannot offer, one too long or with a control
// character that no tile shows, is left out when the level is read, with a
// log line, and takes its picture with it: the words after it keep theirs,
// and the level ends with the words that are left.
TEST_F(PackInputTest, AWordThatCannotBePlayedIsLeftOutWithItsPicture) {
  const std::string longest(64, 'l');
  play({"cat", "dog", "longest", "longer", "fish"}, [&] {
    std::string text = "# English only\n";
    for (const std::string& w : {std::string("cat"), std::string("do\0g", 4), longest,
                                 std::string(60000, 'x'), std::string("fish")})
      text += "e:" + w + "\n";
    text += "f:un\nf:deux\n";
    testing_support::writeFile(wordFile(), text);
  });
  // Sizes first: a failure would otherwise print 60,000 letters.
  ASSERT_EQ(letters().words.size(), 3u);
  EXPECT_EQ(letters().words, (Words{"CAT", std::string(64, 'L'), "FISH"}));
  EXPECT_EQ(pictureOf(0), "01.png");
  EXPECT_EQ(pictureOf(1), "03.png");
  EXPECT_EQ(pictureOf(2), "05.png");
  EXPECT_EQ(badgeOf(photoOf(1)), "64");
  for (const char* line :
       {"level_0/text/words.txt: word 2 has a control character (U+0000); it is left out, and "
        "its picture with it",
        "level_0/text/words.txt: word 4 has 60000 letters, more than 64; it is left out, and its "
        "picture with it"})
    EXPECT_TRUE(logged(line)) << line;
  EXPECT_EQ(board().progressLine->text, "solved 0 of 3");
  for (int w = 0; w < 3; ++w) solve(w);
  EXPECT_TRUE(active(paths::kVictoryWindow)) << "the words left end the level";
  EXPECT_EQ(stored().finishedLevels[0], 1);
}

// A link that leads nowhere, or a folder, named as a picture keeps its place
// among the pictures: the photos after it stay with their words.
TEST_F(PackInputTest, APictureThatCannotBeReadKeepsItsPlace) {
  play({"cat", "dog", "bird", "fish"}, [&] {
    fs::remove(level() / "image" / "02.png");
    fs::create_symlink("gone.png", level() / "image" / "02.png");
    fs::remove(level() / "image" / "03.png");
    fs::create_directory(level() / "image" / "03.png");
  });
  EXPECT_EQ(pictureOf(0), "01.png");
  EXPECT_EQ(pictureOf(1), "02.png");
  EXPECT_EQ(pictureOf(2), "03.png");
  EXPECT_EQ(pictureOf(3), "04.png");
  EXPECT_EQ(badgeOf(photoOf(3)), "4");
}

}  // namespace
}  // namespace board_test
