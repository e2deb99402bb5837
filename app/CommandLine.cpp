/*
 * Turns the argument list into a ParseResult in one pass. Each option fills its field of
 * CommandLine, and those with a value take the following argument through a shared lambda. The
 * first bad argument sets the error and ends the loop, so on failure the options are filled only
 * up to that point and the caller has to look at the error first. Rules between options are
 * checked after the loop.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace wordslice::app {
namespace {

// The whole text has to be the number: "12x" stops at the x, so ptr is short of end and it fails.
// Empty text, a leading space or plus sign, and a value too large for T fail as well.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not a
// number. Zero and negative sizes are refused.
bool parseWindow(const std::string& text, WindowSize& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), out.width) && parseNumber(text.substr(x + 1), out.height) &&
         out.width > 0 && out.height > 0;
}

}  // namespace

const char* usage() {
  return "usage: wordslice [--data-dir DIR] [--levels DIR] [--scene N|NAME] [--seed N]\n"
         "                 [--window WxH] [--screenshot FILE --frames N] [--autoplay] [--no-ads]\n"
         "                 [--export-prefix PT --export-from N --export-count M]\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop's own ++i then passes it. The next argument is taken
    // whatever it looks like, even if it starts with "--".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--no-ads") {
      o.noAds = true;
    } else if (arg == "--export-prefix") {
      if (!value(o.exportPrefix)) break;
    } else if (arg == "--export-from" || arg == "--export-count") {
      if (!value(v)) break;
      int n = 0;
      if (!parseNumber(v, n) || n < 0) {
        result.error = arg + " needs a count, not " + v;
        break;
      }
      (arg == "--export-from" ? o.exportFrom : o.exportCount) = n;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (arg == "--levels") {
      if (!value(o.levelsDir)) break;
    } else if (arg == "--scene") {
      if (!value(o.scene)) break;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (arg == "--seed") {
      if (!value(v)) break;
      std::uint64_t seed = 0;
      if (!parseNumber(v, seed)) {
        result.error = "--seed needs a whole number, not " + v;
        break;
      }
      o.seed = seed;
    } else if (arg == "--frames") {
      if (!value(v)) break;
      int frames = 0;
      if (!parseNumber(v, frames) || frames < 0) {
        result.error = "--frames needs a count, not " + v;
        break;
      }
      o.frames = frames;
    } else if (arg == "--window") {
      if (!value(v)) break;
      if (!parseWindow(v, o.window)) {
        result.error = "--window needs WIDTHxHEIGHT, not " + v;
        break;
      }
      o.windowGiven = true;
    } else {
      result.error = "unknown option " + arg;
      break;
    }
  }
  // Checked after the loop because the two options may come in either order. --frames 0 passes,
  // since the optional is then set.
  if (result.error.empty() && !o.screenshot.empty() && !o.frames) {
    result.error = "--screenshot needs --frames N";
  }
  return result;
}

}  // namespace wordslice::app
