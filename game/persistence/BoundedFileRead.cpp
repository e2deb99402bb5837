/*
 * Loads a file into memory in one pass while holding to the caller's byte limit. The size from
 * fstat is checked first and sets the buffer, yet the read loop counts again, since the file may
 * change in between. Each way out after a successful open closes the descriptor, and the status
 * tells a missing file from an oversized or unreadable one.
 */
#include "game/persistence/BoundedFileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace wordslice {
namespace {

FileReadResult failure(FileReadResult::Status status, std::string reason) {
  FileReadResult r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

}  // namespace

FileReadResult readFileBounded(const std::string& path, std::size_t limit, FileOps& ops) {
  const int fd = ops.openForReading(path);
  if (fd < 0) {
    const auto status =
        errno == ENOENT ? FileReadResult::Status::Missing : FileReadResult::Status::Failed;
    return failure(status, "cannot open " + path + ": " + std::strerror(errno));
  }
  struct stat info {};
  // Tested on the open descriptor rather than the path, so what is checked is what gets read. A
  // FIFO opens without blocking and is turned away here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return failure(FileReadResult::Status::Failed, path + " is not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) {
    ::close(fd);
    return failure(FileReadResult::Status::TooLarge,
                   path + " is larger than " + std::to_string(limit) + " bytes");
  }
  FileReadResult r;
  // One byte more than allowed, to notice a file that grew since fstat.
  r.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t done = 0;
  while (done < r.bytes.size()) {
    const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
    // A signal interrupted the read before it moved any bytes, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The text is taken before close, which may change errno.
      const std::string why = std::strerror(errno);
      ::close(fd);
      return failure(FileReadResult::Status::Failed, "cannot read " + path + ": " + why);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    if (done > limit) {
      ::close(fd);
      return failure(FileReadResult::Status::TooLarge,
                     path + " is larger than " + std::to_string(limit) + " bytes");
    }
    // A full buffer means the file outgrew its fstat size: 10 bytes reported give a buffer of 11,
    // then 22, never beyond limit + 1.
    if (done == r.bytes.size()) r.bytes.resize(std::min(limit + 1, r.bytes.size() * 2));
  }
  ::close(fd);
  r.bytes.resize(done);
  r.status = FileReadResult::Status::Read;
  return r;
}

}  // namespace wordslice
