#pragma once

#include <string>
#include <vector>

namespace engine {

// Whether a folder of the assets has arrived and can be read. On desktop and
// in tests every folder is on disk; a web page fetches some folders (a
// level's pictures and words) only when they are first asked for, and reads
// stay synchronous: what asks waits until its folder is there. Folder names
// are relative to the asset root ("level_3").
class FolderFetch {
 public:
  virtual ~FolderFetch() = default;
  // Whether every file of `folder` can be read now. If not, it is fetched at
  // once, before whatever was asked for ahead of time.
  virtual bool present(const std::string& folder) = 0;
  // Asks for `folder` in the background, so that it is there when needed.
  virtual void fetchAhead(const std::string& folder) = 0;
  // The names of the files directly inside `folder` that are on their way:
  // a listing shows them as it will once they are there, and reading one
  // finds it missing until then.
  virtual std::vector<std::string> coming(const std::string& folder) const = 0;
};

// Every folder is there: the assets are files on disk.
class LocalFolders final : public FolderFetch {
 public:
  bool present(const std::string&) override { return true; }
  void fetchAhead(const std::string&) override {}
  std::vector<std::string> coming(const std::string&) const override { return {}; }
};

}  // namespace engine
