#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include <signal.h>

namespace engine::sdl {

// SIGINT and SIGTERM (Ctrl+C, a session ending, `kill`), taken by a thread of
// their own instead of a handler. Made first in main(), before SDL or any
// other thread starts, it blocks them in this thread and so in every thread
// started after it: no handler ever interrupts a save. Its watcher thread
// waits for them; the first is recorded and wakes the game (see WakeHook), so
// that the game ends as it does when its window is closed; a second one ends
// the process at once, by the signal's default action. A signal the program
// was started with ignored (a background job of a script) stays ignored, and
// a child the program forks gets the signals as usual. One at a time.
class QuitSignals {
 public:
  QuitSignals();
  // Stops the watcher and lets the signals through again.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The first signal received, or 0.
  int received() const { return received_.load(); }

  // While it lives, `wake` is called, on the watcher's thread, when the first
  // signal comes, or at once if it came before: a loop asleep waiting for
  // events does not wake for a signal.
  class WakeHook {
   public:
    WakeHook(QuitSignals& signals, std::function<void()> wake);
    ~WakeHook();
    WakeHook(const WakeHook&) = delete;
    WakeHook& operator=(const WakeHook&) = delete;

   private:
    QuitSignals& signals_;
  };

  // Once the game has ended after a signal, ends the process by it, with
  // its default action, so that whoever sent it sees the game end by it.
  // Returns if none came.
  void endByReceivedSignal() const;

 private:
  void watch();
  void setWake(std::function<void()> wake);

  sigset_t watched_;  // the quit signals not ignored when the program started
  sigset_t blocked_;  // those of them this blocked, which were not blocked before
  std::atomic<int> received_{0};
  std::atomic<bool> stopping_{false};
  std::mutex wakeMutex_;
  std::function<void()> wake_;  // under wakeMutex_
  std::thread watcher_;
};

}  // namespace engine::sdl
