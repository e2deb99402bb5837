#pragma once

#include <cstddef>
#include <string>

namespace wordslice {

// The file operations a save goes through, each returning -1 with errno set
// on failure as the system calls do. Tests put a failing one in their place.
class FileOps {
 public:
  virtual ~FileOps() = default;

  // Opens a file to read it, without blocking (a FIFO in its place must not
  // stall the reader). The system's open unless a test puts another in its
  // place; reading and closing go to the system.
  virtual int openForReading(const std::string& path);

  // Locks the file open at `fd` against other processes on a descriptor of
  // its own, which it returns: the lock lasts until releaseLock(), whatever
  // becomes of `fd` (a save closes it before the rename). -1 with errno if it
  // cannot: EWOULDBLOCK when another process holds the lock. The system's
  // flock unless a test puts another in its place.
  virtual int holdLock(int fd);
  virtual void releaseLock(int lock);

  // Creates and opens a new file from a mkstemp template, which it completes.
  virtual int createTemporary(std::string& pathTemplate) = 0;
  virtual long write(int fd, const void* data, std::size_t size) = 0;
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int openDirectory(const std::string& path) = 0;
  virtual int remove(const std::string& path) = 0;
};

// The real file system.
class SystemFileOps final : public FileOps {
 public:
  int createTemporary(std::string& pathTemplate) override;
  long write(int fd, const void* data, std::size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int openDirectory(const std::string& path) override;
  int remove(const std::string& path) override;
};

FileOps& systemFileOps();

}  // namespace wordslice
