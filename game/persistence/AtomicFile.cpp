#include "game/persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/persistence/FileLock.h"
#include "game/persistence/FilesBeside.h"
#include "game/persistence/LinkTarget.h"

namespace wordslice {
namespace {

std::string reason(const char* step, const std::string& path) {
  return std::string(step) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
  // "a/b/save" gives "a/b", "/save" gives "/" and a bare "save" gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(FileOps& ops, int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take less than it was given: if 60 of 100 bytes go out, the next call starts at
    // byte 60. An interrupted call is simply repeated.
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

// Whether `path` still names the file open at `fd`.
bool stillNamed(const std::string& path, int fd) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A save's temporary is locked from just after it is made until after the
// rename, and the start-up clean-up of another game on the same folder leaves
// a locked one alone. That clean-up may have taken it in the moment between:
// then it has removed it, or holds it to remove it, and another is made.
constexpr int kCreateAttempts = 8;

int createLockedTemporary(const std::string& file, FileOps& ops, std::string& temporary,
                          int& lock) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    temporary = file + AtomicFile::kTemporaryInfix + "XXXXXX";
    const int fd = ops.createTemporary(temporary);
    if (fd < 0) return -1;
    lock = ops.holdLock(fd);
    // A file system without locks: no clean-up can lock it either, so none removes it.
    if (lock < 0 && errno != EWOULDBLOCK) return fd;
    if (lock >= 0 && stillNamed(temporary, fd)) return fd;
    if (lock >= 0) ops.releaseLock(lock);
    lock = -1;
    ops.close(fd);
  }
  errno = EBUSY;
  return -1;
}

// Removes a temporary that no save is writing: another game on the same
// folder may be saving, and its temporary is locked until its rename. One
// that cannot be locked at all (a file system without locks) is left too.
void removeIfAbandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // Still the file that was locked: a save's rename may have moved it away.
  if (lockIfFree(fd) && stillNamed(path, fd)) ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::span<const std::uint8_t> bytes, FileOps& ops,
                       std::string& error) {
  // Renaming over a link would put a file in its place and leave the old
  // record where the link pointed: two saves, one of them stale.
  std::string file;
  if (!followLinks(path, file, error)) return false;
  std::string temporary;
  int lock = -1;
  const int fd = createLockedTemporary(file, ops, temporary, lock);
  if (fd < 0) {
    error = reason("cannot create", temporary);
    return false;
  }
  auto unlock = [&] {
    if (lock >= 0) ops.releaseLock(lock);
  };
  auto abandon = [&](const char* step, bool open) {
    error = reason(step, temporary);
    const int saved = errno;
    if (open) ops.close(fd);
    ops.remove(temporary);
    unlock();
    errno = saved;
    return false;
  };
  if (!writeAll(ops, fd, bytes)) return abandon("cannot write", true);
  if (ops.sync(fd) != 0) return abandon("cannot flush", true);
  // Linux closes the descriptor even when close reports an error.
  if (ops.close(fd) != 0) return abandon("cannot close", false);
  if (ops.rename(temporary, file) != 0) return abandon("cannot rename", false);
  unlock();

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
      if (!leftover.rest.empty()) removeIfAbandoned(leftover.path.string());
    }
  }
}

}  // namespace wordslice
