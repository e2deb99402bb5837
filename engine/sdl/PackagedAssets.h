#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine::sdl {

// Reads a whole file through SDL_RWops. On a phone SDL reads a relative path
// out of the package's assets; elsewhere it is a path of the file system.
std::optional<std::string> readThroughSdl(const std::string& path);

// Assets listed by a generated index and read through SDL_RWops, since a
// phone package cannot list its folders. The index has one file path per
// line, relative to the asset root, with '/' between folders (see
// AssetIndex.cmake). Only files in the index can be read.
class PackagedAssets final : public AssetSource {
 public:
  // `root` is put before every path that is read: "" inside a phone package,
  // the asset folder with a trailing '/' on desktop. With a `subfolder` the
  // source shows only that folder of the index, as its own root.
  PackagedAssets(std::string root, const std::string& indexText, const std::string& subfolder = {});

  // The index at `indexPath`, read through SDL; nullopt if it cannot be read.
  static std::optional<PackagedAssets> open(std::string root, const std::string& indexPath,
                                            const std::string& subfolder = {});

  std::vector<std::string> list(const std::string& folder) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  AssetBytes readAtMost(const std::string& path, std::uint64_t limit) const override;

  std::size_t fileCount() const { return files_.size(); }

 private:
  std::string root_;
  std::string prefix_;           // the subfolder with a trailing '/', or ""
  std::set<std::string> files_;  // paths relative to the root (without the prefix)
  std::map<std::string, std::vector<std::string>> filesIn_;
  std::map<std::string, std::vector<std::string>> foldersIn_;
};

}  // namespace engine::sdl
