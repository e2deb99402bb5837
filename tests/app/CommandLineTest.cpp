/*
 * Checks the parser of the command line as a plain function from a list of arguments to options
 * and an error text. One test passes a full, valid line and reads back the fields; the other
 * passes short faulty lines and compares the exact message. An empty error means the line was
 * accepted.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using wordslice::app::parseCommandLine;

TEST(CommandLineTest, ReadsEveryOption) {
  const auto r = parseCommandLine(
      {"--data-dir",    "/d", "--levels",       "/l",       "--scene",         "TextCreatesc",
       "--seed",        "7",  "--window",       "720x1280", "--screenshot",    "a.png",
       "--frames",      "30", "--autoplay",     "--no-ads", "--export-prefix", "out/level_",
       "--export-from", "2",  "--export-count", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.dataDir, "/d");
  EXPECT_EQ(r.options.levelsDir, "/l");
  EXPECT_EQ(r.options.scene, "TextCreatesc");
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.window.width, 720);
  EXPECT_EQ(r.options.window.height, 1280);
  EXPECT_TRUE(r.options.windowGiven);
  // Tells a window size that was asked for from a default one, which the width and height alone
  // could not show.
  EXPECT_FALSE(parseCommandLine({"--frames", "3"}).options.windowGiven);
  EXPECT_EQ(r.options.screenshot, "a.png");
  EXPECT_EQ(r.options.frames, 30);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_TRUE(r.options.noAds);
  EXPECT_EQ(r.options.exportPrefix, "out/level_");
  EXPECT_EQ(r.options.exportFrom, 2);
  EXPECT_EQ(r.options.exportCount, 3);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
  // The first fault decides the message. A window of 0x10 has the right form but no width, so it
  // is refused like 720, which lacks a height. A screenshot path is valid by itself and fails for
  // want of a frame count.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "x1"}, "--seed needs a whole number, not x1"},
      {{"--frames", "-3"}, "--frames needs a count, not -3"},
      {{"--window", "720"}, "--window needs WIDTHxHEIGHT, not 720"},
      {{"--window", "0x10"}, "--window needs WIDTHxHEIGHT, not 0x10"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
      {{"--levles", "x"}, "unknown option --levles"},
      {{"--export-count", "-1"}, "--export-count needs a count, not -1"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parseCommandLine(args).error, error);
}

}  // namespace
