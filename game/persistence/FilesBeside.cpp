/*
 * Scans the target's folder once and keeps the entries whose names start with the target's name
 * plus the infix.
 */
#include "game/persistence/FilesBeside.h"

#include <system_error>

namespace wordslice {

std::vector<FileBeside> filesBeside(const std::filesystem::path& target, const std::string& infix) {
  const std::string prefix = target.filename().string() + infix;
  std::vector<FileBeside> found;
  std::error_code ec;
  // A bare file name has an empty parent path, which stands for the current folder. Errors land in
  // ec and end the loop, keeping what was found.
  std::filesystem::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(),
                                         ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) {
      found.push_back({it->path(), name.substr(prefix.size())});
    }
  }
  return found;
}

}  // namespace wordslice
