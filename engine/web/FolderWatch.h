#pragma once

#include <string>
#include <vector>

namespace engine::web {

// Tells whether the files of a folder changed since it last looked: one
// appeared, went, or was replaced or written (its inode, size or
// modification time differ). A save replaces its file by a rename, which
// gives it the temporary file's inode. Subfolders are not looked into.
class FolderWatch {
 public:
  explicit FolderWatch(std::string folder);

  // True if the folder differs from the last look (the first look included
  // only if it differs from the folder when the watch was made).
  bool changed();

 private:
  struct Entry {
    std::string name;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified = 0;  // nanoseconds
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::vector<Entry> look() const;

  std::string folder_;
  std::vector<Entry> last_;
};

}  // namespace engine::web
