#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/sdl/QuitSignals.h"

namespace sdl_test {
namespace {

using engine::sdl::QuitSignals;

// Whether `done` came true within a generous while.
bool within10s(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Each case sends signals to its own process, so each runs in a fresh one
// that holds no thread but the watcher.
class QuitSignalsTest : public ::testing::Test {
 protected:
  QuitSignalsTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The first signal wakes the game instead of ending it; once the game has
// ended, the process ends by that signal.
TEST_F(QuitSignalsTest, TheFirstSignalWakesTheGameWhichThenEndsByIt) {
  for (const int signal : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          QuitSignals signals;
          std::atomic<int> woken{0};
          const QuitSignals::WakeHook hook(signals, [&] { woken = signals.received(); });
          kill(getpid(), signal);
          if (!within10s([&] { return woken != 0; })) _exit(1);
          std::fprintf(stderr, "woken by %d\n", woken.load());
          // A hook set after the signal came is called at once.
          bool late = false;
          const QuitSignals::WakeHook lateHook(signals, [&] { late = true; });
          if (late) std::fprintf(stderr, "and the late hook too\n");
          signals.endByReceivedSignal();
          _exit(0);
        },
        ::testing::KilledBySignal(signal),
        "woken by " + std::to_string(signal) + "\nand the late hook too");
  }
}

// A game stuck in its shutdown is ended by a second signal, at once.
TEST_F(QuitSignalsTest, ASecondSignalEndsTheProcessAtOnce) {
  EXPECT_EXIT(
      {
        const QuitSignals signals;
        kill(getpid(), SIGTERM);
        if (!within10s([&] { return signals.received() != 0; })) _exit(1);
        kill(getpid(), SIGTERM);
        std::this_thread::sleep_for(std::chrono::seconds(30));
        _exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

// A game started with SIGINT ignored (a background job of a script) keeps
// ignoring it.
TEST_F(QuitSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
  EXPECT_EXIT(
      {
        std::signal(SIGINT, SIG_IGN);
        const QuitSignals signals;
        kill(getpid(), SIGINT);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        _exit(signals.received() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A child forked by the game (the browser a link opens) is not left with the
// signals blocked.
TEST_F(QuitSignalsTest, AForkedChildGetsTheSignalsAsUsual) {
  const QuitSignals signals;
  const pid_t child = fork();
  if (child == 0) {
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    _exit(sigismember(&blocked, SIGINT) == 0 && sigismember(&blocked, SIGTERM) == 0 ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace sdl_test
