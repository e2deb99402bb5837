/*
 * Passes file operations on to the system calls, whose results and errno reach the caller
 * unchanged. The locking and reading defaults sit in the base class, the rest in SystemFileOps.
 */
#include "game/persistence/FileOps.h"

#include <cstdio>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "game/persistence/FileLock.h"

namespace wordslice {

int FileOps::openForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

int FileOps::holdLock(int fd) { return holdExclusiveLock(fd); }

// The lock is a descriptor of its own, so closing it lets the lock go once no duplicate of it is
// open.
void FileOps::releaseLock(int lock) { ::close(lock); }

int SystemFileOps::createTemporary(std::string& pathTemplate) {
  // mkostemp writes the chosen name over the X's in the caller's own string, whose length stays
  // the same.
  return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

long SystemFileOps::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int SystemFileOps::sync(int fd) { return ::fsync(fd); }

int SystemFileOps::close(int fd) { return ::close(fd); }

int SystemFileOps::rename(const std::string& from, const std::string& to) {
  // An existing file at the new name is replaced in one step.
  return std::rename(from.c_str(), to.c_str());
}

int SystemFileOps::openDirectory(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int SystemFileOps::remove(const std::string& path) { return ::unlink(path.c_str()); }

FileOps& systemFileOps() {
  static SystemFileOps ops;
  return ops;
}

}  // namespace wordslice
