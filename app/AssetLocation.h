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

// The file that a build tree writes beside the game it builds: the source
// tree's asset folder on its first line, the index on its second. Nothing
// installs it, so an installed game holds no path of the machine it was
// built on.
inline constexpr const char* kBuildTreeAssets = "assets.location";

// The places to look, in order, from the folder of the running executable
// (`executableDir`, with or without a trailing '/'): the installed tree, by
// the relative path from bin/ to share/wordslice/ that the build was
// configured with, so an installed or moved tree plays; then the tree that
// the build tree's kBuildTreeAssets names, when it is there. An empty
// `executableDir` gives none.
std::vector<AssetLocation> assetCandidates(const std::string& executableDir);

// The first candidate whose index exists, or nullopt.
std::optional<AssetLocation> findAssets(const std::vector<AssetLocation>& candidates);

}  // namespace wordslice::app
