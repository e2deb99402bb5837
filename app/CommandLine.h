#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wordslice::app {

struct WindowSize {
  int width = 540;
  int height = 960;
};

// wordslice [--data-dir DIR] [--levels DIR] [--scene N|NAME] [--seed N]
//           [--window WxH] [--screenshot FILE --frames N] [--autoplay] [--no-ads]
//           [--export-prefix PT --export-from N --export-count M]
// wordslice --help | --version
struct CommandLine {
  std::string dataDir;    // empty: the per-user data directory
  std::string levelsDir;  // empty: the bundled level pack
  std::string scene;      // empty: the boot scene
  std::optional<std::uint64_t> seed;
  WindowSize window;
  bool windowGiven = false;  // --window was on the command line
  std::string screenshot;
  std::optional<int> frames;
  bool autoplay = false;
  bool noAds = false;
  // The level text export tool (--scene TextCreatesc).
  std::string exportPrefix;
  int exportFrom = 0;
  int exportCount = 0;
  // --help (-h) or --version: answered at once, whatever comes after it.
  bool help = false;
  bool version = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is fine
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
// The synopsis, which a usage error shows.
const char* usage();
// The synopsis, then every option on a line of its own, for --help.
std::string help();

}  // namespace wordslice::app
