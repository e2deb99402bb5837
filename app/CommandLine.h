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
  bool help = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is fine
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
const char* usage();

}  // namespace wordslice::app
