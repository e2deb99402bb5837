#include "engine/resources/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/NaturalOrder.h"
#include "engine/resources/PackLimits.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An empty folder gives the bare name, without a leading slash: std::filesystem would take
// "/a.txt" for an absolute path and let it replace the root it is joined to.
std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// Lowers ASCII letters by hand, so that the locale has no say: "Cat.PNG" gives ".png". The last
// dot decides, and a name without one gives an empty string, which matches no extension.
std::string lowerExtension(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string ext = name.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return ext;
}

// A folder's entries: its folders (a link to a folder counts as one), or all
// the rest. A link that leads nowhere is listed among the files, so that it
// keeps its place in the listing, and reading it says what it is.
std::vector<std::string> entries(const fs::path& dir, bool wantFolders) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends and
  // the names found so far, perhaps none, are returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statusError;
    const bool isFolder = fs::is_directory(it->path(), statusError);
    if (isFolder == wantFolders) names.push_back(it->path().filename().string());
  }
  return names;
}

// Why `path` could not be opened.
AssetBytes notOpened(const fs::path& path, int error) {
  std::error_code ec;
  // Opening follows links, so ENOENT alone cannot tell an absent name from a dead link;
  // symlink_status looks at the link itself.
  if (error == ENOENT && fs::is_symlink(fs::symlink_status(path, ec)))
    return AssetBytes::notRead(AssetBytes::Status::Unreadable, "a link that leads nowhere");
  // ENOTDIR means that an earlier part of the path is a file, so nothing can exist below it.
  // Missing is the one status that makes a layered source try its next layer.
  if (error == ENOENT || error == ENOTDIR)
    return AssetBytes::notRead(AssetBytes::Status::Missing, "missing");
  if (error == ELOOP) return AssetBytes::notRead(AssetBytes::Status::Unreadable, "a loop of links");
  return AssetBytes::notRead(AssetBytes::Status::Unreadable,
                             std::string("cannot be opened: ") + std::strerror(error));
}

// The lines of a text, cut at line feeds or at carriage returns, whichever
// gives more. The line ending of the last line, which most editors write,
// starts no line of its own.
std::size_t lineCount(std::string_view text) {
  if (text.ends_with("\r\n")) {
    text.remove_suffix(2);
  } else if (text.ends_with('\n') || text.ends_with('\r')) {
    text.remove_suffix(1);
  }
  const auto feeds = std::count(text.begin(), text.end(), '\n');
  const auto returns = std::count(text.begin(), text.end(), '\r');
  return static_cast<std::size_t>(std::max(feeds, returns)) + 1;
}

// A UTF-8 byte order mark at the start is no part of the text.
std::string withoutByteOrderMark(std::string text) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

// The call through the member pointer is still virtual, so each layer answers in its own way.
// Names keep the order in which they are first seen.
std::vector<std::string> unionOf(
    const std::vector<std::unique_ptr<AssetSource>>& layers,
    std::vector<std::string> (AssetSource::*listing)(const std::string&) const,
    const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& layer : layers) {
    for (std::string& name : ((*layer).*listing)(folder)) {
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace

AssetBytes AssetBytes::notRead(Status status, std::string problem) {
  AssetBytes r;
  r.status = status;
  r.problem = std::move(problem);
  return r;
}

AssetBytes AssetBytes::tooLarge(std::uint64_t limit) {
  return notRead(Status::TooLarge, "larger than " + std::to_string(limit) + " bytes, not read");
}

std::optional<std::string> AssetSource::read(const std::string& path) const {
  AssetBytes r = readAtMost(path, kNoSizeLimit);
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

std::vector<std::string> FolderAssetSource::list(const std::string& folder) const {
  return entries(fs::path(root_) / folder, false);
}

std::vector<std::string> FolderAssetSource::folders(const std::string& folder) const {
  return entries(fs::path(root_) / folder, true);
}

AssetBytes FolderAssetSource::readAtMost(const std::string& path, std::uint64_t limit) const {
  const fs::path full = fs::path(root_) / path;
  // Not blocking: a FIFO in a pack must not stall the game.
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return notOpened(full, errno);
  // Zeroed, so that the mode tests below read a defined value even if fstat fails. Asking the
  // descriptor, not the path, makes the checks apply to the very file that is read.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return AssetBytes::notRead(AssetBytes::Status::Unreadable, S_ISDIR(info.st_mode)
                                                                   ? "a folder, not a file"
                                                                   : "not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) {
    ::close(fd);
    return AssetBytes::tooLarge(limit);
  }
  AssetBytes r;
  // A byte more than the size, to notice a file that grew since.
  r.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t done = 0;
  // A 100-byte file gets a buffer of 101: once 100 bytes are in, the next read returns 0, the end.
  // If the file grew and byte 101 arrives, a limit of 100 stops the loop, while a higher one
  // doubles the buffer to 202. There must be room before each read, since asking for zero bytes
  // would look like the end.
  while (true) {
    if (done == r.bytes.size()) {
      if (done > limit) break;
      r.bytes.resize(r.bytes.size() * 2);
    }
    const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return AssetBytes::notRead(AssetBytes::Status::Unreadable,
                                 std::string("cannot be read: ") + std::strerror(error));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > limit) return AssetBytes::tooLarge(limit);
  r.bytes.resize(done);
  r.status = AssetBytes::Status::Read;
  return r;
}

std::vector<std::string> LayeredAssetSource::list(const std::string& folder) const {
  return unionOf(layers_, &AssetSource::list, folder);
}

std::vector<std::string> LayeredAssetSource::folders(const std::string& folder) const {
  return unionOf(layers_, &AssetSource::folders, folder);
}

// An asset that is too large or unreadable in an early layer hides a good one in a later layer.
// When all layers miss, the first reason given is returned; with no layers the result is Missing
// with no reason.
AssetBytes LayeredAssetSource::readAtMost(const std::string& path, std::uint64_t limit) const {
  AssetBytes first;
  for (const auto& layer : layers_) {
    AssetBytes r = layer->readAtMost(path, limit);
    if (r.status != AssetBytes::Status::Missing) return r;
    if (first.problem.empty()) first = std::move(r);
  }
  return first;
}

Resources::Resources(std::unique_ptr<AssetSource> source) : source_(std::move(source)) {}

// A folder's files, those on their way included (see FolderFetch::coming).
std::vector<std::string> Resources::listed(const std::string& folder) const {
  std::vector<std::string> names = source_->list(folder);
  for (std::string& name : fetch_->coming(folder)) {
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> Resources::filesIn(const std::string& folder) const {
  std::vector<std::string> names = listed(folder);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  return names;
}

std::vector<TextAsset> Resources::textsIn(const std::string& folder) const {
  std::vector<TextAsset> texts;
  for (const std::string& name : filesIn(folder)) {
    if (lowerExtension(name) != ".txt") continue;
    AssetBytes read = source_->readAtMost(joinPath(folder, name), limits::kMaxTextBytes);
    // The file can vanish between the listing and the read; it is then left out, not reported as a
    // problem.
    if (read.status == AssetBytes::Status::Missing) continue;
    TextAsset asset{name, {}, {}};
    if (!read.ok()) {
      asset.problem = std::move(read.problem);
    } else if (lineCount(read.bytes) > limits::kMaxTextLines) {
      asset.problem = "more than " + std::to_string(limits::kMaxTextLines) + " lines, not read";
    } else {
      asset.text = withoutByteOrderMark(std::move(read.bytes));
    }
    texts.push_back(std::move(asset));
  }
  return texts;
}

// A folder named as a picture is listed too: it keeps its place in the
// word order, and reading it fails with the reason.
std::vector<std::string> Resources::picturesIn(const std::string& folder) const {
  std::vector<std::string> names = listed(folder);
  for (std::string& name : source_->folders(folder)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  // A name can be a file in one layer and a folder in another.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    const std::string ext = lowerExtension(name);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".webp")
      paths.push_back(joinPath(folder, name));
  }
  return paths;
}

std::vector<SpritePtr> Resources::spritesIn(const std::string& folder) const {
  std::vector<SpritePtr> sprites;
  for (const std::string& path : picturesIn(folder)) sprites.push_back(sprite(path));
  return sprites;
}

std::vector<std::string> Resources::foldersIn(const std::string& folder) const {
  std::vector<std::string> names = source_->folders(folder);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  return names;
}

// Stores just the path and opens nothing, so a missing picture goes unnoticed here. Two calls with
// the same path give two separate sprites.
SpritePtr Resources::sprite(const std::string& path) const {
  return std::make_shared<const Sprite>(Sprite{path});
}

}  // namespace engine
