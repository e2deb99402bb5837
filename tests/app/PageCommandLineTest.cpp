/*
 * Checks the stricter parser for options that reach the game through a page's URL. Unlike the
 * ordinary command line, a bad option does not fail the whole line: it is dropped, a message about
 * it goes into the ignored list, and the rest still counts. The tests cover the options a page may
 * set, then the values and options it must refuse.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/PageCommandLine.h"

namespace {

using wordslice::app::parsePageCommandLine;

TEST(PageCommandLineTest, TakesThePageOptions) {
  // A scene may be given by name or by number, and is kept as the text that was passed.
  const auto r = parsePageCommandLine({"--seed", "3", "--autoplay", "--no-ads", "--scene", "menu"});
  EXPECT_TRUE(r.ignored.empty());
  EXPECT_EQ(r.options.seed, 3u);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_TRUE(r.options.noAds);
  EXPECT_EQ(r.options.scene, "menu");
  EXPECT_EQ(parsePageCommandLine({"--scene", "4"}).options.scene, "4");
}

// Each bad option is left out with its line, and the good ones beside it stay.
TEST(PageCommandLineTest, LeavesOutWhatAPageMustNotTake) {
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const std::vector<Case> cases{
      {{"--seed", "-1"}, "--seed needs a whole number, not -1"},
      {{"--seed", "abc"}, "--seed needs a whole number, not abc"},
      {{"--seed"}, "--seed needs a value"},
      {{"--scene", "99"}, "--scene 99 is no scene to play"},
      {{"--scene", "-1"}, "--scene -1 is no scene to play"},
      {{"--scene", "nowhere"}, "--scene nowhere is no scene to play"},
      // The export tool writes files: never from a URL.
      {{"--scene", "TextCreatesc"}, "--scene TextCreatesc is no scene to play"},
      {{"--scene", "5"}, "--scene 5 is no scene to play"},
      {{"--export-prefix", "/"}, "the page does not take --export-prefix"},
      {{"--export-count", "100000000"}, "the page does not take --export-count"},
      {{"--export-from", "-5"}, "the page does not take --export-from"},
      {{"--data-dir", "/x"}, "the page does not take --data-dir"},
      {{"--frames", "5"}, "the page does not take --frames"},
      {{"--help"}, "the page does not take --help"},
  };
  // The bad option always comes after --no-ads and --seed 7. In the --seed cases this shows that a
  // refused value does not overwrite the earlier one: the seed is still 7 after --seed abc.
  for (const Case& c : cases) {
    std::vector<std::string> args{"--no-ads", "--seed", "7"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = parsePageCommandLine(args);
    ASSERT_FALSE(r.ignored.empty()) << c.args[0];
    // Only the start of the first message is compared, so more text may follow it.
    EXPECT_EQ(r.ignored[0].rfind(c.said, 0), 0u) << r.ignored[0];
    EXPECT_TRUE(r.options.scene.empty()) << c.said;
    EXPECT_EQ(r.options.exportCount, 0) << c.said;
    EXPECT_TRUE(r.options.dataDir.empty()) << c.said;
    EXPECT_FALSE(r.options.frames) << c.said;
    EXPECT_FALSE(r.options.help) << c.said;
    EXPECT_TRUE(r.options.noAds) << c.said;
    EXPECT_EQ(r.options.seed, 7u) << c.said;
  }
}

}  // namespace
