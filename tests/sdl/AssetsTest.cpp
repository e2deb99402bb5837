/*
 * Checks the SDL side's packaged assets, audio and links. PackagedAssets is tried first on a small
 * index written by hand, then on the build's own index, compared with the folder that it lists.
 * The audio test plays clips from the game's assets beside a headless app, whose log shows how
 * often a failure was reported. The link tests only ask which addresses are acceptable and what
 * they turn into; they open nothing.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PackagedAssets.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlLinks.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace sdl_test {
namespace {

using engine::sdl::PackagedAssets;
using Names = std::vector<std::string>;

// Puts both sides of a comparison in one order, so the tests don't depend on the order in which a
// source lists its names.
Names sorted(Names v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The index leaves hidden files (".gitkeep") out.
Names visible(Names v) {
  // A name must not be empty here, as front() needs a first character.
  v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& n) { return n.front() == '.'; }),
          v.end());
  return sorted(v);
}

TEST(PackagedAssetsTest, FoldersAndFilesComeFromTheIndexAndOnlyIndexedFilesAreRead) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.file("levels/level_0/text"));
  // Each file holds its own path as its text, so a read shows which file was really opened.
  for (const char* name : {"settings.ini", "levels/level_0/text/a.txt", "secret.txt"}) {
    std::ofstream(dir.file(name)) << name;
  }
  // Of these eight lines four count: the remark, the blank line and the two paths that leave the
  // root drop out. The first line ends in CRLF, and its name must still come out without the CR.
  const std::string index =
      "settings.ini\r\n"
      "levels/level_0/text/a.txt\n"
      "levels/level_0/image/1.png\n"
      "levels/level_10/text/b.txt\n"
      "# a remark\n"
      "../outside.txt\n"
      "/etc/passwd\n"
      "\n";
  const PackagedAssets all(dir.path() + "/", index);
  EXPECT_EQ(sorted(all.list("")), (Names{"settings.ini"}));
  EXPECT_EQ(sorted(all.folders("")), (Names{"levels"}));
  // Folders are worked out from the indexed paths alone: level_10 was never created on disk and is
  // listed all the same. A slash at the end of the folder's name makes no difference.
  EXPECT_EQ(sorted(all.folders("levels/")), (Names{"level_0", "level_10"}));
  EXPECT_EQ(sorted(all.folders("levels/level_0")), (Names{"image", "text"}));
  EXPECT_EQ(all.list("levels/level_0/text"), (Names{"a.txt"}));
  EXPECT_TRUE(all.list("nowhere").empty());
  EXPECT_EQ(all.fileCount(), 4u) << "remarks, blank lines and paths out of the root are left out";
  EXPECT_EQ(all.read("levels/level_0/text/a.txt"), "levels/level_0/text/a.txt");
  EXPECT_FALSE(all.read("secret.txt")) << "not in the index";
  EXPECT_FALSE(all.read("levels/level_0/image/1.png")) << "indexed, but not there";

  // The third argument makes "levels" the root: names are then relative to it, and settings.ini,
  // which lies outside, can't be read.
  const PackagedAssets levels(dir.path() + "/", index, "levels");
  EXPECT_EQ(sorted(levels.folders("")), (Names{"level_0", "level_10"}));
  EXPECT_EQ(levels.read("level_0/text/a.txt"), "levels/level_0/text/a.txt");
  EXPECT_FALSE(levels.read("settings.ini"));
}

TEST(PackagedAssetsTest, TheBuildIndexesTheGameAssetsAndTheyReadAsFromTheFolder) {
  // The slash is joined on as a neighbouring literal, so the macro has to expand to a string
  // literal.
  const auto packaged = PackagedAssets::open(WORDSLICE_ASSET_DIR "/", WORDSLICE_ASSET_INDEX);
  ASSERT_TRUE(packaged) << WORDSLICE_ASSET_INDEX;
  const engine::FolderAssetSource folder(WORDSLICE_ASSET_DIR);
  for (const std::string sub : {"", "sounds", "levels"}) {
    // Hidden names are dropped on the folder's side only, so one that got into the index would
    // fail here.
    EXPECT_EQ(sorted(packaged->list(sub)), visible(folder.list(sub))) << '"' << sub << '"';
    EXPECT_EQ(sorted(packaged->folders(sub)), visible(folder.folders(sub))) << '"' << sub << '"';
  }
  const auto click = packaged->read("sounds/click.wav");
  ASSERT_TRUE(click);
  EXPECT_EQ(click, folder.read("sounds/click.wav"));
}

class AudioTest : public SdlTest {
 protected:
  testing_support::TempDir dir;
  // Members are built in this order and destroyed in reverse: the data folder is there before the
  // app, and the audio goes before the app whose log receives its errors.
  engine::headless::HeadlessApp app{
      {.dataDirectory = dir.path(), .assetRoots = {testing_support::gameAssets()}}};
  engine::sdl::SdlAudio audio;
};

TEST_F(AudioTest, EachSourcePlaysItsClipUntilStoppedAndABrokenClipIsToldOnce) {
  // The long clip, so that nothing has ended by itself when it is looked at,
  // however slow the machine.
  audio.play(1, "sounds/complete.wav", 1);
  audio.play(2, "sounds/click.wav", 0.5f);
  audio.play(2, "sounds/complete.wav",
             0.5f);  // one clip at a time: it starts over with the new one
  EXPECT_TRUE(audio.isPlaying(1));
  EXPECT_TRUE(audio.isPlaying(2));
  audio.stop(1);
  EXPECT_FALSE(audio.isPlaying(1));
  EXPECT_TRUE(audio.isPlaying(2));
  EXPECT_FALSE(audio.isPlaying(3));

  // The missing clip is played twice on purpose: both attempts fail, but only one error may reach
  // the log.
  audio.play(3, "sounds/none.wav", 1);
  audio.play(3, "sounds/none.wav", 1);
  EXPECT_FALSE(audio.isPlaying(3));
  const auto told =
      std::count_if(app.log().begin(), app.log().end(), [](const engine::headless::LogLine& l) {
        // Counts only errors that name this clip, so other log lines don't disturb the result.
        return l.level == engine::LogLevel::Error &&
               l.message.find("sounds/none.wav") != std::string::npos;
      });
  EXPECT_EQ(told, 1);
}

TEST(LinkTest, OnlyWebAndStoreLinksOfOneWordAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // A good scheme is not enough: something must follow it, and a space or a line break anywhere
  // spoils the link.
  for (const Case c :
       {Case{"https://example.org/games", true}, Case{"http://example.org", true},
        Case{"market://details?id=org.wordslice.game", true}, Case{"file:///etc/passwd", false},
        Case{"https://", false}, Case{"https://example.org; rm -rf ~", false},
        Case{"https://example.org\n--help", false}, Case{"javascript:alert(1)", false},
        Case{"", false}}) {
    EXPECT_EQ(engine::sdl::SdlLinks::acceptable(c.url), c.opened) << c.url;
  }
}

TEST(LinkTest, AStorePageOpensInTheBrowser) {
  // The id is carried over into the web address. A market link that is a search, not a details
  // page, stays as it is.
  EXPECT_EQ(engine::sdl::SdlLinks::target("market://details?id=org.wordslice.game"),
            "https://play.google.com/store/apps/details?id=org.wordslice.game");
  EXPECT_EQ(engine::sdl::SdlLinks::target("market://search?q=pub:Wordslice"),
            "market://search?q=pub:Wordslice");
}

}  // namespace
}  // namespace sdl_test
