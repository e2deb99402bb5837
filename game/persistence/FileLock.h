#pragma once

namespace wordslice {

// Locks that keep a save's temporary file from the start-up clean-up of
// another game on the same folder. A lock belongs to the open file, not to
// one descriptor of it: it lasts while any of them stays open, and it goes
// with the process however that ends, so a save killed half-way leaves no
// lock behind.

// Locks the file open at `fd` on a new descriptor, which it returns, so that
// the lock outlasts `fd`; -1 with errno if it cannot (EWOULDBLOCK: another
// open file of it holds a lock). Never waits.
int holdExclusiveLock(int fd);

// Locks the file open at `fd` if no other open file of it holds a lock, until
// `fd` is closed; false if one does. Never waits.
bool lockIfFree(int fd);

}  // namespace wordslice
