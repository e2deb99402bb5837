#include "engine/sdl/QuitSignals.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <pthread.h>

namespace engine::sdl {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

// What a forked child lets through again, so that a program it runs (the
// browser a link opens) gets the signals as it would from anyone else.
sigset_t childUnblocks;
std::atomic<bool> unblockInChildren{false};

void unblockInChild() {
  if (unblockInChildren.load()) pthread_sigmask(SIG_UNBLOCK, &childUnblocks, nullptr);
}

// Ends the process by `signal` as if it had never been caught.
[[noreturn]] void endBy(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  raise(signal);  // pending in this thread until it is let through
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  std::_Exit(128 + signal);  // not reached
}

}  // namespace

QuitSignals::QuitSignals() {
  sigemptyset(&watched_);
  sigemptyset(&blocked_);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  bool any = false;
  for (const int signal : kQuitSignals) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    sigaddset(&watched_, signal);
    if (sigismember(&before, signal) == 0) sigaddset(&blocked_, signal);
    any = true;
  }
  if (!any) return;
  // SDL's own handlers would turn them into a quit event, but only once
  // events are read, and the game would then end as if asked nicely.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  pthread_sigmask(SIG_BLOCK, &watched_, nullptr);
  childUnblocks = blocked_;
  static const bool atForkSet = pthread_atfork(nullptr, nullptr, unblockInChild) == 0;
  unblockInChildren = atForkSet;
  try {
    watcher_ = std::thread([this] { watch(); });
  } catch (const std::system_error&) {
    // No thread to take them: the signals end the game as they always did.
    unblockInChildren = false;
    pthread_sigmask(SIG_UNBLOCK, &blocked_, nullptr);
    sigemptyset(&blocked_);
  }
}

QuitSignals::~QuitSignals() {
  if (watcher_.joinable()) {
    // One of the signals it waits for, sent to the watcher alone, wakes it
    // to stop. A real one that comes at this very moment is taken for it: the
    // game has ended already.
    stopping_ = true;
    for (const int signal : kQuitSignals) {
      if (sigismember(&watched_, signal) == 1) {
        pthread_kill(watcher_.native_handle(), signal);
        break;
      }
    }
    watcher_.join();
  }
  unblockInChildren = false;
  // One that came since the game ended, and that the watcher did not take,
  // ends the process here by its default action.
  pthread_sigmask(SIG_UNBLOCK, &blocked_, nullptr);
}

void QuitSignals::watch() {
  for (;;) {
    int signal = 0;
    if (sigwait(&watched_, &signal) != 0) continue;
    if (stopping_) return;
    int none = 0;
    if (!received_.compare_exchange_strong(none, signal)) endBy(signal);  // asked twice
    const std::lock_guard lock(wakeMutex_);
    if (wake_) wake_();
  }
}

void QuitSignals::setWake(std::function<void()> wake) {
  const std::lock_guard lock(wakeMutex_);
  wake_ = std::move(wake);
  if (wake_ && received_ != 0) wake_();
}

void QuitSignals::endByReceivedSignal() const {
  const int signal = received_;
  if (signal == 0) return;
  std::fflush(nullptr);  // what the game printed is not lost with the buffers
  endBy(signal);
}

QuitSignals::WakeHook::WakeHook(QuitSignals& signals, std::function<void()> wake)
    : signals_(signals) {
  signals_.setWake(std::move(wake));
}

QuitSignals::WakeHook::~WakeHook() { signals_.setWake({}); }

}  // namespace engine::sdl
