/*
 * Kills a process that is busy saving, over and over, and checks the save file it leaves in a
 * directory both processes share. The child signals over a pipe just before its first save, so the
 * random delay runs from that moment and not from the spawn. Once the killed child is reaped, the
 * parent reads the file, compares it with both records, and clears away leftovers so that the next
 * round starts from a single file.
 */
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
#include "game/persistence/SavesXMLLogic.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

using wordslice::SaveFile;
using wordslice::SavesValuesData;
using wordslice::SavesXMLLogic;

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

// A child process saves in a loop and is killed with SIGKILL at a random
// moment, again and again; after every kill the save file must load as a
// whole record, the old one or the new one. WORDSLICE_CRASH_KILLS sets the
// number of kills (say 10000 for a long run), WORDSLICE_CRASH_SEED the timing.
TEST(SaveCrashTest, AKilledSaveLeavesAWholeRecord) {
  const int kills = fromEnvironment("WORDSLICE_CRASH_KILLS", 200);
  const int seed = fromEnvironment("WORDSLICE_CRASH_SEED", 1);
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app({.dataDirectory = dir.path()});
  const SavesValuesData first(persistence_samples::midGame());
  const SavesValuesData second(persistence_samples::later());
  // Puts a whole record in place first, so a child killed before its first save completes still
  // leaves a file that loads.
  SavesXMLLogic::SavesValues(persistence_samples::midGame());

  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int sawFirst = 0;
  int sawSecond = 0;
  int leftBehind = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int ready[2];
    // Both pipe ends close on exec; only the copy made on the child's standard output survives,
    // since dup2 drops the flag.
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    std::string program = WORDSLICE_SAVE_CRASH_CHILD;
    std::string folder = dir.path();
    char* argv[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, the read below could never see end of file, and a child
    // that died early would hang the test.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saving process did not start";
    close(ready[0]);

    usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Reaping the child first means nothing is still writing when the file is read.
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
    // Counts rounds with a leftover, not the leftover files themselves.
    if (temporaries(dir.path()) > 0) ++leftBehind;
    SavesXMLLogic::CleanUpInterruptedSaves();
    ASSERT_EQ(temporaries(dir.path()), 0);
  }
  std::cout << kills << " kills: the first record " << sawFirst << " times, the second "
            << sawSecond << " times; a save cut short " << leftBehind << " times\n";
}

}  // namespace
