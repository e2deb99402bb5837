#pragma once

#include <string>
#include <vector>

#include "engine/resources/FolderFetch.h"

namespace engine::web {

// The folders that a page fetches on their own (folders.js): those that the
// list at `manifest` (a file of the page's file system, made by the build)
// names are fetched when first asked for and unpacked under `root`; every
// other folder is in the page's data file, there from the start.
class PageFolders final : public FolderFetch {
 public:
  PageFolders(const std::string& manifest, const std::string& root);
  bool present(const std::string& folder) override;
  void fetchAhead(const std::string& folder) override;
  std::vector<std::string> coming(const std::string& folder) const override;
};

// How many fetched folders have arrived so far: a picture that could not be
// read before may be there now.
int foldersArrived();

}  // namespace engine::web
