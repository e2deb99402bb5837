#include "game/persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/persistence/FilesBeside.h"
#include "game/persistence/LinkTarget.h"

namespace wordslice {
namespace {

std::string reason(const char* step, const std::string& path) {
  return std::string(step) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(FileOps& ops, int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n = ops.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;  // no progress: treat it as a full disk
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::span<const std::uint8_t> bytes, FileOps& ops,
                       std::string& error) {
  // Renaming over a link would put a file in its place and leave the old
  // record where the link pointed: two saves, one of them stale.
  std::string file;
  if (!followLinks(path, file, error)) return false;
  std::string temporary = file + kTemporaryInfix + "XXXXXX";
  const int fd = ops.createTemporary(temporary);
  if (fd < 0) {
    error = reason("cannot create", temporary);
    return false;
  }
  auto abandon = [&](const char* step, bool open) {
    error = reason(step, temporary);
    const int saved = errno;
    if (open) ops.close(fd);
    ops.remove(temporary);
    errno = saved;
    return false;
  };
  if (!writeAll(ops, fd, bytes)) return abandon("cannot write", true);
  if (ops.sync(fd) != 0) return abandon("cannot flush", true);
  // Linux closes the descriptor even when close reports an error.
  if (ops.close(fd) != 0) return abandon("cannot close", false);
  if (ops.rename(temporary, file) != 0) return abandon("cannot rename", false);

  const std::string folder = folderOf(file);
  const int dir = ops.openDirectory(folder);
  if (dir < 0) {
    error = reason("cannot open the folder", folder);
    return false;
  }
  // Some file systems cannot sync a folder at all; that is no failure of ours.
  const bool synced = ops.sync(dir) == 0 || errno == EINVAL;
  if (!synced) error = reason("cannot flush the folder", folder);
  if (ops.close(dir) != 0 && synced) {
    error = reason("cannot close the folder", folder);
    return false;
  }
  return synced;
}

void AtomicFile::removeLeftovers(const std::string& path) {
  std::vector<std::string> places = {path};
  std::string target;
  std::string ignoredError;
  if (followLinks(path, target, ignoredError) && target != path) places.push_back(target);
  for (const std::string& place : places) {
    for (const FileBeside& leftover : filesBeside(place, kTemporaryInfix)) {
      if (leftover.rest.empty()) continue;
      std::error_code ignored;
      std::filesystem::remove(leftover.path, ignored);
    }
  }
}

}  // namespace wordslice
