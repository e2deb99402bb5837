#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace wordslice::app {

// The command line of the web page, made from its URL's query, which anyone
// can write: each option is checked on its own, and one that a page does not
// take or whose value is bad is left out, with a line saying so, and its
// default stands in its place, so the game always starts. A page takes
// --seed, --scene (a scene to play in: never the level text export tool),
// --autoplay and --no-ads; the export tool's options, files and windows are
// never taken from a URL.
struct PageCommandLine {
  CommandLine options;
  std::vector<std::string> ignored;  // one line per option left out
};

PageCommandLine parsePageCommandLine(const std::vector<std::string>& args);

}  // namespace wordslice::app
