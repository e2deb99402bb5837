#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveStore.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/TempDir.h"

namespace {

using wordslice::SaveFile;
using wordslice::SaveStore;
using wordslice::StoredProgress;

// Unset and empty both give the fallback. Text that is no number becomes 0 through atoi, and 0
// kills means the loop runs no round.
int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

int temporaries(const std::string& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "sv.gm") ++n;
  }
  return n;
}

// Starts a process that saves in a loop on `folder` and returns its pid once
// it has begun, or -1.
pid_t startSaving(const std::string& folder) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
  std::string program = WORDSLICE_SAVE_CRASH_CHILD;
  std::string where = folder;
  char* argv[] = {program.data(), where.data(), nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ready[1]);
  char byte = 0;
  const bool began = spawned && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  return began ? child : -1;
}

// A child process saves in a loop and is killed with SIGKILL at a random
// moment, again and again; after every kill the save file must load as a
// whole record, the old one or the new one. WORDSLICE_CRASH_KILLS sets the
// number of kills (say 10000 for a long run), WORDSLICE_CRASH_SEED the timing.
TEST(SaveCrashTest, AKilledSaveLeavesAWholeRecord) {
  const int kills = fromEnvironment("WORDSLICE_CRASH_KILLS", 200);
  const int seed = fromEnvironment("WORDSLICE_CRASH_SEED", 1);
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app({.dataDirectory = dir.path()});
  const StoredProgress first(persistence_samples::midGame());
  const StoredProgress second(persistence_samples::later());
  SaveStore::save(persistence_samples::midGame());

  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int sawFirst = 0;
  int sawSecond = 0;
  int leftBehind = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startSaving(dir.path());
    ASSERT_GT(child, 0) << "the saving process did not start";
    usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

    const auto loaded = SaveFile::read(dir.file("sv.gm"));
    ASSERT_TRUE(loaded.record) << "after kill " << kill << ": " << loaded.reason;
    if (*loaded.record == first) {
      ++sawFirst;
    } else if (*loaded.record == second) {
      ++sawSecond;
    } else {
      FAIL() << "after kill " << kill << " the file holds neither record";
    }
    if (temporaries(dir.path()) > 0) ++leftBehind;
    SaveStore::cleanUpInterruptedSaves();
    ASSERT_EQ(temporaries(dir.path()), 0);
  }
  std::cout << kills << " kills: the first record " << sawFirst << " times, the second "
            << sawSecond << " times; a save cut short " << leftBehind << " times\n";
}

// A second game started on the folder of a game that is saving: its start-up
// clean-up, run again and again, takes no temporary from under the saving
// game, whose every save goes through.
TEST(SaveCrashTest, AStartUpCleanUpLeavesTheSavesOfAGameThatRuns) {
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app({.dataDirectory = dir.path()});
  SaveStore::save(persistence_samples::midGame());
  const pid_t child = startSaving(dir.path());
  ASSERT_GT(child, 0) << "the saving process did not start";
  int status = 0;
  int cleanUps = 0;
  for (; cleanUps < 3000 && waitpid(child, &status, WNOHANG) == 0; ++cleanUps) {
    SaveStore::cleanUpInterruptedSaves();
  }
  if (cleanUps == 3000) {
    ::kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
  }
  EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed after " << cleanUps << " clean-ups";
  EXPECT_TRUE(SaveFile::read(dir.file("sv.gm")).record);
}

}  // namespace
