#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wordslice::app {

// Where a build of the game keeps its assets: the folder, with a trailing
// '/', and the index of its files (see engine/sdl/AssetIndex.cmake).
struct AssetLocation {
  std::string root;
  std::string index;
  friend bool operator==(const AssetLocation&, const AssetLocation&) = default;
};

// The places to look, in order: the installed tree, found from the folder of
// the running executable (`executableDir`, with or without a trailing '/') by
// the relative path the build was configured with, so an installed or moved
// tree plays; then the source tree the game was built from, so the game runs
// straight from its build folder. An empty `executableDir` skips the first.
std::vector<AssetLocation> assetCandidates(const std::string& executableDir);

// The first candidate whose index exists, or nullopt.
std::optional<AssetLocation> findAssets(const std::vector<AssetLocation>& candidates);

}  // namespace wordslice::app
