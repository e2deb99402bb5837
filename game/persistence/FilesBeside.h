#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wordslice {

// An entry of the folder of a file whose name begins with the file's name and
// an infix; `rest` is what follows them.
struct FileBeside {
  std::filesystem::path path;
  std::string rest;
};

// The entries beside `target` named after it with `infix` ("sv.gm" and ".tmp."
// list "sv.gm.tmp.x1Yz"), in the folder's order. A folder that cannot be read
// lists nothing.
std::vector<FileBeside> filesBeside(const std::filesystem::path& target, const std::string& infix);

}  // namespace wordslice
