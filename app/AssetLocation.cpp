/*
 * Lists the places the assets may be, best first, and then picks one by looking for its index on
 * disk.
 */
#include "app/AssetLocation.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace wordslice::app {
namespace {

// The file the install writes beside the installed assets.
constexpr const char* kIndexName = "assets.index";

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::vector<AssetLocation> assetCandidates(const std::string& executableDir) {
  std::vector<AssetLocation> candidates;
  if (executableDir.empty()) return candidates;
  const std::string folder = withSlash(executableDir);
  const std::filesystem::path installed(folder + WORDSLICE_INSTALLED_ASSETS);
  // The path is tidied as text alone: "/opt/w/bin/" with "../share/w" becomes "/opt/w/share/w",
  // with no disk access and no symlink followed.
  const std::string root = withSlash(installed.lexically_normal().string());
  candidates.push_back({root, root + kIndexName});

  std::ifstream buildTree(folder + kBuildTreeAssets);
  AssetLocation built;
  // A file that is absent or has fewer than two lines fails here and adds no candidate.
  if (std::getline(buildTree, built.root) && std::getline(buildTree, built.index) &&
      !built.root.empty()) {
    built.root = withSlash(built.root);
    candidates.push_back(built);
  }
  return candidates;
}

std::optional<AssetLocation> findAssets(const std::vector<AssetLocation>& candidates) {
  for (const AssetLocation& candidate : candidates) {
    std::error_code ec;
    // The error code overload does not throw, so a path that cannot be examined counts as absent
    // and the search goes on.
    if (std::filesystem::is_regular_file(candidate.index, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace wordslice::app
