/*
 * Goes through the page's options one by one, and a bad one adds a line to `ignored` instead of
 * ending the loop. Seeds are passed to parseCommandLine, so both command lines accept the same
 * numbers, and scenes are looked up in kScenes.
 */
#include "app/PageCommandLine.h"

#include <charconv>
#include <string_view>

#include "app/scenes/SceneTable.h"

namespace wordslice::app {
namespace {

// A scene of the table that a player may start in, by build index or name.
bool playableScene(std::string_view scene) {
  int index = -1;
  const char* end = scene.data() + scene.size();
  const auto [ptr, ec] = std::from_chars(scene.data(), end, index);
  // "4" is matched against build indices only, "4x" against names only.
  const bool byIndex = ec == std::errc{} && ptr == end;
  for (const Scene& s : kScenes) {
    // Skipped before either comparison, so neither its index nor its name gets through.
    if (s.buildIndex == kExportScene) continue;
    if (byIndex ? s.buildIndex == index : s.name == scene) return true;
  }
  return false;
}

}  // namespace

PageCommandLine parsePageCommandLine(const std::vector<std::string>& args) {
  PageCommandLine result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--autoplay") {
      o.autoplay = true;
      continue;
    }
    if (arg == "--no-ads") {
      o.noAds = true;
      continue;
    }
    if (arg != "--seed" && arg != "--scene") {
      // Only the option itself is dropped: a value after it is read next as an argument and gets
      // its own line.
      result.ignored.push_back("the page does not take " + arg);
      continue;
    }
    if (i + 1 >= args.size()) {
      result.ignored.push_back(arg + " needs a value: it is left out");
      continue;
    }
    const std::string& value = args[++i];
    if (arg == "--seed") {
      const ParseResult seed = parseCommandLine({arg, value});
      if (seed.error.empty()) {
        o.seed = seed.options.seed;
      } else {
        result.ignored.push_back(seed.error + ": the game is not seeded");
      }
    } else if (playableScene(value)) {
      // A bad --scene leaves an earlier good one standing.
      o.scene = value;
    } else {
      result.ignored.push_back("--scene " + value +
                               " is no scene to play: the game starts as usual");
    }
  }
  return result;
}

}  // namespace wordslice::app
