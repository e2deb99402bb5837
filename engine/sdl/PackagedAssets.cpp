/*
 * Serves assets from a text index parsed once, in the constructor. Listings are answered from maps
 * in memory, and a file is opened through SDL only if the index names it. Stored paths leave out
 * the subfolder prefix; reading puts it back between the root and the path.
 */
#include "engine/sdl/PackagedAssets.h"

#include <algorithm>

#include <SDL.h>

namespace engine::sdl {
namespace {

// Makes "/art/ui/", "art/ui/" and "art/ui" the same map key; "/" becomes "", the key of the root.
std::string normalFolder(std::string folder) {
  while (!folder.empty() && folder.front() == '/') folder.erase(folder.begin());
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

void addOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Index lines are written by the build; still, nothing that climbs out of the
// asset root or names an absolute path is taken.
bool acceptable(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::size_t start = 0;
  // The last part ends at the end of the text, not at a slash. For "a/b" the parts start at 0 and
  // 2, then start becomes 4 and the loop stops; "a//b" yields an empty part and is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> readThroughSdl(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::size_t size = 0;
  // The final 1 has SDL close the file whether or not loading succeeds, so neither return below
  // closes it.
  void* data = SDL_LoadFile_RW(file, &size, 1);
  if (data == nullptr) return std::nullopt;
  std::string content(static_cast<const char*>(data), size);
  SDL_free(data);
  return content;
}

PackagedAssets::PackagedAssets(std::string root, const std::string& indexText,
                               const std::string& subfolder)
    : root_(std::move(root)), prefix_(normalFolder(subfolder)) {
  // The slash keeps a subfolder "art" from also matching "artwork/a.png". An empty prefix matches
  // every line.
  if (!prefix_.empty()) prefix_ += '/';
  std::size_t start = 0;
  while (start < indexText.size()) {
    std::size_t end = indexText.find('\n', start);
    if (end == std::string::npos) end = indexText.size();
    std::string line = indexText.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#' || !acceptable(line)) continue;
    if (line.compare(0, prefix_.size(), prefix_) != 0) continue;
    // Cannot be empty: a line equal to the prefix would end in '/', which acceptable() has
    // refused.
    const std::string path = line.substr(prefix_.size());
    files_.insert(path);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    // With no slash, npos + 1 wraps to 0 and the whole path is the name.
    filesIn_[folder].push_back(path.substr(slash + 1));
    // Every folder on the way down holds the next one.
    std::string parent;
    std::size_t from = 0;
    // For "a/b/c.png" the root gets "a" and then "a" gets "b"; "c.png" has no slash after it, so
    // it is not taken for a folder.
    for (std::size_t cut = path.find('/'); cut != std::string::npos; cut = path.find('/', from)) {
      addOnce(foldersIn_[parent], path.substr(from, cut - from));
      parent = path.substr(0, cut);
      from = cut + 1;
    }
  }
}

std::optional<PackagedAssets> PackagedAssets::open(std::string root, const std::string& indexPath,
                                                   const std::string& subfolder) {
  const auto index = readThroughSdl(indexPath);
  if (!index) return std::nullopt;
  return PackagedAssets(std::move(root), *index, subfolder);
}

std::vector<std::string> PackagedAssets::list(const std::string& folder) const {
  const auto it = filesIn_.find(normalFolder(folder));
  return it == filesIn_.end() ? std::vector<std::string>{} : it->second;
}

// Gives names of direct subfolders, not paths, in the order the index first mentions them.
std::vector<std::string> PackagedAssets::folders(const std::string& folder) const {
  const auto it = foldersIn_.find(normalFolder(folder));
  return it == foldersIn_.end() ? std::vector<std::string>{} : it->second;
}

AssetBytes PackagedAssets::readAtMost(const std::string& path, std::uint64_t limit) const {
  using Status = AssetBytes::Status;
  // The path must match its index entry exactly; unlike folder names, it is not trimmed of
  // slashes.
  if (files_.count(path) == 0) return AssetBytes::notRead(Status::Missing, "missing");
  SDL_RWops* file = SDL_RWFromFile((root_ + prefix_ + path).c_str(), "rb");
  if (file == nullptr) {  // indexed, but not there: another layer may have it
    return AssetBytes::notRead(Status::Missing, std::string("cannot be opened: ") + SDL_GetError());
  }
  // Measured before it is read.
  const Sint64 size = SDL_RWsize(file);
  // A negative size means SDL cannot tell; the check after loading covers that case. The file is
  // still open here, so this branch closes it itself.
  if (size >= 0 && static_cast<std::uint64_t>(size) > limit) {
    SDL_RWclose(file);
    return AssetBytes::tooLarge(limit);
  }
  std::size_t read = 0;
  void* data = SDL_LoadFile_RW(file, &read, 1);
  if (data == nullptr) {
    return AssetBytes::notRead(Status::Unreadable,
                               std::string("cannot be read: ") + SDL_GetError());
  }
  if (read > limit) {
    SDL_free(data);
    return AssetBytes::tooLarge(limit);
  }
  AssetBytes r;
  r.bytes.assign(static_cast<const char*>(data), read);
  SDL_free(data);
  r.status = Status::Read;
  return r;
}

}  // namespace engine::sdl
