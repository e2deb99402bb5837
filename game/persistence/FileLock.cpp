#include "game/persistence/FileLock.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <sys/file.h>
#endif

namespace wordslice {

#ifdef __EMSCRIPTEN__

// A page's files belong to one game, since one tab plays at a time, and
// Emscripten's C library has no flock.
int holdExclusiveLock(int /*fd*/) {
  errno = ENOSYS;
  return -1;
}

bool lockIfFree(int /*fd*/) { return true; }

#else

int holdExclusiveLock(int fd) {
  const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (lock < 0) return -1;
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lock);
    errno = error;
    return -1;
  }
  return lock;
}

bool lockIfFree(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

#endif

}  // namespace wordslice
