/*
 * Turns the arguments into a CommandLine in one pass from left to right, and holds the usage and
 * help texts. Options that take a value fetch it through a lambda that moves the loop's own index,
 * and numbers go through one strict parser. The first error ends the loop and is kept in
 * result.error, while the options read before it stay set, so a caller must look at the error
 * before using them.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace wordslice::app {
namespace {

// T decides what is accepted: a signed type takes a leading minus, an unsigned one refuses it.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so the end must be reached too: "12x"
  // yields 12 but is refused. Empty text and numbers too large for T are refused through ec.
  return ec == std::errc{} && ptr == end;
}

bool parseWindow(const std::string& text, WindowSize& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  // "540x960" gives 540 and 960. The split is at the first x, so "1x2x3" leaves "2x3" for the
  // height and is refused. `out` may be partly written when this returns false.
  return parseNumber(text.substr(0, x), out.width) && parseNumber(text.substr(x + 1), out.height) &&
         out.width > 0 && out.height > 0;
}

}  // namespace

const char* usage() {
  return "usage: wordslice [--data-dir DIR] [--levels DIR] [--scene N|NAME] [--seed N]\n"
         "                 [--window WxH] [--screenshot FILE --frames N] [--autoplay] [--no-ads]\n"
         "                 [--export-prefix PT --export-from N --export-count M]\n"
         "       wordslice --help | --version\n";
}

std::string help() {
  return std::string(usage()) +
         "\n"
         "Plays Wordslice in a window, or runs it without one for tests and tools.\n"
         "\n"
         "  --data-dir DIR        keep the save file in DIR (default: the per-user data folder)\n"
         "  --levels DIR          play the level pack in DIR (default: the bundled one)\n"
         "  --scene N|NAME        the first scene: 0 boot, 1 language, 2 title, 3 menu, 4 game\n"
         "  --seed N              seed the game's random numbers and the built-in player\n"
         "  --window WxH          the window's size (default 540x960)\n"
         "  --screenshot FILE     after --frames N, write a PNG of the canvas; needs no display\n"
         "  --frames N            run N frames and end; without --window, on a virtual clock\n"
         "  --autoplay            a built-in player plays, level after level\n"
         "  --no-ads              no house ads\n"
         "  --export-prefix PT    with --scene TextCreatesc: export word lists to PT<n>/text/\n"
         "  --export-from N       the first level to export\n"
         "  --export-count M      how many levels to export\n"
         "  -h, --help            print this help and end\n"
         "  --version             print the version and end\n"
         "\n"
         "SIGINT or SIGTERM ends the game as closing its window does.\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the current one, whatever it looks like: "--levels --autoplay" sets
    // levelsDir to "--autoplay". On false the error is already set, so callers only have to break.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      // Moving i here keeps the loop from reading the value as an option of its own.
      out = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      (arg == "--version" ? o.version : o.help) = true;
      // Returning from inside the loop also skips the --screenshot check below. A bad option
      // earlier on the line has already ended the loop, so its error wins over help.
      return result;
    }
    std::string v;
    if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--no-ads") {
      o.noAds = true;
    } else if (arg == "--export-prefix") {
      if (!value(o.exportPrefix)) break;
    } else if (arg == "--export-from" || arg == "--export-count") {
      if (!value(v)) break;
      int n = 0;
      // An int parses with a minus sign, so "-3" has to be turned down by the range check.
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
      // The unsigned type refuses "-1" by itself, so no range check follows.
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
  // This waits until the loop is over because the two options may come in either order. `frames`
  // is an optional, so --frames 0 counts as given.
  if (result.error.empty() && !o.screenshot.empty() && !o.frames) {
    result.error = "--screenshot needs --frames N";
  }
  return result;
}

}  // namespace wordslice::app
