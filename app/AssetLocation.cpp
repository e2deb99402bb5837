#include "app/AssetLocation.h"

#include <filesystem>
#include <system_error>

namespace wordslice::app {
namespace {

// The file the build writes beside the installed assets.
constexpr const char* kIndexName = "assets.index";

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::vector<AssetLocation> assetCandidates(const std::string& executableDir) {
  std::vector<AssetLocation> candidates;
  if (!executableDir.empty()) {
    const std::filesystem::path installed =
        std::filesystem::path(withSlash(executableDir) + WORDSLICE_INSTALLED_ASSETS);
    const std::string root = withSlash(installed.lexically_normal().string());
    candidates.push_back({root, root + kIndexName});
  }
  candidates.push_back({withSlash(WORDSLICE_ASSET_DIR), WORDSLICE_ASSET_INDEX});
  return candidates;
}

std::optional<AssetLocation> findAssets(const std::vector<AssetLocation>& candidates) {
  for (const AssetLocation& candidate : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate.index, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace wordslice::app
