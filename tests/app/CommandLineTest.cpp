/*
 * Checks how a list of arguments becomes either a set of options or an error message, and that the
 * help text covers the options. The tests hand parseCommandLine the arguments without a program
 * name and read the options and the error of its result, where an empty error means that the line
 * was accepted. The list of options at the top serves both the first and the last test, so an
 * option added to it is parsed and also looked for in the help.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using wordslice::app::parseCommandLine;

// Every option that runs the game, with a value where it takes one.
const std::vector<std::string> kEveryOption{
    "--data-dir",    "/d", "--levels",       "/l",       "--scene",         "TextCreatesc",
    "--seed",        "7",  "--window",       "720x1280", "--screenshot",    "a.png",
    "--frames",      "30", "--autoplay",     "--no-ads", "--export-prefix", "out/level_",
    "--export-from", "2",  "--export-count", "3"};

TEST(CommandLineTest, ReadsEveryOption) {
  const auto r = parseCommandLine(kEveryOption);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.dataDir, "/d");
  EXPECT_EQ(r.options.levelsDir, "/l");
  EXPECT_EQ(r.options.scene, "TextCreatesc");
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.window.width, 720);
  EXPECT_EQ(r.options.window.height, 1280);
  EXPECT_TRUE(r.options.windowGiven);
  // A line without --window must leave windowGiven false, or a default size could not be told from
  // one that was asked for.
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
  // The messages are compared whole, so a change of wording breaks this test. 0x10 has the right
  // shape but a width of zero, and is refused like 720, which has no height.
  for (const auto& [args, error] : cases) EXPECT_EQ(parseCommandLine(args).error, error);
}

// --help and --version answer at once, whatever comes after them; before
// them, a mistake is still one.
TEST(CommandLineTest, HelpAndVersionEndTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool help;
    bool version;
    std::string error;
  };
  const Case cases[] = {
      {{"--help"}, true, false, ""},
      {{"-h"}, true, false, ""},
      {{"--version"}, false, true, ""},
      {{"--screenshot", "a.png", "--help"}, true, false, ""},
      {{"--version", "--frames"}, false, true, ""},
      {{"--help", "--version"}, true, false, ""},
      {{"--frames", "x", "--help"}, false, false, "--frames needs a count, not x"},
  };
  // --screenshot without --frames is an error by itself, yet a --help after it wins, so that check
  // has to wait for the end of the line. A bad value such as --frames x stops the parser before it
  // reaches --help.
  for (const Case& c : cases) {
    const auto r = parseCommandLine(c.args);
    EXPECT_EQ(r.options.help, c.help) << c.args[0];
    EXPECT_EQ(r.options.version, c.version) << c.args[0];
    EXPECT_EQ(r.error, c.error) << c.args[0];
  }
}

TEST(CommandLineTest, TheHelpTellsOfEveryOption) {
  const std::string help = wordslice::app::help();
  // rfind with position 0 can match only at the very start, so this asks whether the help begins
  // with the usage.
  EXPECT_EQ(help.rfind(wordslice::app::usage(), 0), 0u) << "the synopsis first";
  std::vector<std::string> options;
  for (const std::string& arg : kEveryOption) {
    if (arg.starts_with("--")) options.push_back(arg);
  }
  // These two are missing from the shared list because either would end the parse there.
  options.insert(options.end(), {"--help", "--version"});
  for (const std::string& option : options) {
    // Each on a line of its own, at the start of the line.
    EXPECT_TRUE(help.find("\n  " + option + " ") != std::string::npos ||
                help.find(", " + option + " ") != std::string::npos)
        << option;
  }
}

}  // namespace
