#include "game/persistence/LinkTarget.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace wordslice {

namespace {

// As many links as the system follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

}  // namespace

bool followLinks(const std::string& path, std::string& file, std::string& error) {
  std::filesystem::path current = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat info {};
    // What cannot be looked at is no link of ours: writing it says why.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      file = current.string();
      return true;
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) {
      error = "cannot read the link " + current.string() + ": " + ec.message();
      return false;
    }
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  error = "the links from " + path + " go round in a loop";
  return false;
}

}  // namespace wordslice
