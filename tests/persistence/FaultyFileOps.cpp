/*
 * Passes file operations on to the real file system and makes chosen ones fail with an errno of
 * the kind a full or broken disk gives. The operations that can fail ask failsNow first, which
 * counts and records the call and decides its fate. Opening for reading and removing bypass it, so
 * they neither move the count nor appear in the trace.
 */
#include "tests/persistence/FaultyFileOps.h"

#include <cerrno>

namespace persistence_samples {

bool FaultyFileOps::failsNow(const char* operation) {
  // Counting comes before comparing, so the first call is number 1 and a failAt_ of 0 matches no
  // call.
  ++calls_;
  trace_.emplace_back(operation);
  if (calls_ != failAt_ && mode_ != Mode::FailEveryCall) return false;
  failed_ = true;
  return true;
}

int FaultyFileOps::openForReading(const std::string& path) {
  if (readError_ == 0) return real_.openForReading(path);
  errno = readError_;
  return -1;
}

int FaultyFileOps::createTemporary(std::string& pathTemplate) {
  if (failsNow("create")) {
    errno = ENOSPC;
    return -1;
  }
  return real_.createTemporary(pathTemplate);
}

long FaultyFileOps::write(int fd, const void* data, std::size_t size) {
  if (!failsNow("write")) return real_.write(fd, data, size);
  if (mode_ == Mode::PartialWriteThenFull && size > 1) {
    // Half goes through now; the disk is full for the rest.
    const long n = real_.write(fd, data, size / 2);
    failAt_ = calls_ + 1;
    return n;
  }
  errno = ENOSPC;
  return -1;
}

int FaultyFileOps::sync(int fd) {
  if (failsNow("sync")) {
    errno = EIO;
    return -1;
  }
  return real_.sync(fd);
}

int FaultyFileOps::close(int fd) {
  // Asked before the real close, so that the call is counted and traced whatever its result.
  const bool fail = failsNow("close");
  const int result = real_.close(fd);  // the descriptor is gone either way
  if (fail) {
    errno = EIO;
    return -1;
  }
  return result;
}

int FaultyFileOps::rename(const std::string& from, const std::string& to) {
  if (failsNow("rename")) {
    // The real rename is not called, so both names stay as they were.
    errno = EXDEV;
    return -1;
  }
  return real_.rename(from, to);
}

int FaultyFileOps::openDirectory(const std::string& path) {
  if (failsNow("open folder")) {
    errno = EMFILE;
    return -1;
  }
  return real_.openDirectory(path);
}

// Cleaning up is never made to fail: the tests check that it happens.
int FaultyFileOps::remove(const std::string& path) { return real_.remove(path); }

}  // namespace persistence_samples
