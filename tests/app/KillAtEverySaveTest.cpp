#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "game/persistence/FileOps.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::GameHarness;
using wordslice::app::Autoplayer;

// The real file system, but the process dies with SIGKILL as the k-th save
// begins, as a phone's battery or the system's task killer would end it.
class KillingFileOps final : public wordslice::FileOps {
 public:
  explicit KillingFileOps(int killAt) : killAt_(killAt) {}

  int createTemporary(std::string& pathTemplate) override {
    if (++saves_ == killAt_) std::raise(SIGKILL);
    return real_.createTemporary(pathTemplate);
  }
  long write(int fd, const void* data, std::size_t size) override {
    return real_.write(fd, data, size);
  }
  int sync(int fd) override { return real_.sync(fd); }
  int close(int fd) override { return real_.close(fd); }
  int rename(const std::string& from, const std::string& to) override {
    return real_.rename(from, to);
  }
  int openDirectory(const std::string& path) override { return real_.openDirectory(path); }
  int remove(const std::string& path) override { return real_.remove(path); }

 private:
  int killAt_;
  int saves_ = 0;
  wordslice::SystemFileOps real_;
};

// WORDSLICE_KILL_LEVELS sets how many levels of the bundled pack the run
// covers (the suite plays one; 36 for a whole run, which takes a while).
int levelsToPlay() {
  const char* value = std::getenv("WORDSLICE_KILL_LEVELS");
  return value != nullptr && *value != '\0' ? std::atoi(value) : 1;
}

constexpr int kMaxFramesPerLevel = 20000;

struct Outcome {
  int levelsDone = 0;                // finished levels of the language, as the file holds them
  wordslice::ProgressRecord record;  // as the file holds it afterwards
};

// The built-in player, from the start of the game on `data`, until the first
// `levels` levels are finished or the frames run out.
Outcome playLevels(const std::string& data, int levels, wordslice::FileOps* files = nullptr) {
  GameHarness game(data, testing_support::gameAssets() + "/levels");
  wordslice::SaveStore::useFileOps(files);
  Outcome outcome;
  outcome.record.load();
  const int before = outcome.record.finishedLevels[0];
  Autoplayer player({.language = 0, .framesPerTap = 1, .detours = 0.1, .seed = 1});
  game.load(wordslice::app::kBootScene);
  for (int frame = 0; frame < kMaxFramesPerLevel * levels; ++frame) {
    if (before + player.levelsFinished() >= levels || !player.step(game.world())) break;
    game.app().runFrames(1);
  }
  outcome.record.load();
  outcome.levelsDone = outcome.record.finishedLevels[0];
  return outcome;
}

// Plays in a child process that is killed at its k-th save. True if it was
// killed; false if the levels ended before that save.
bool killedAtSave(const std::string& data, int levels, int k) {
  const pid_t child = fork();
  if (child == 0) {
    KillingFileOps killer(k);
    _exit(playLevels(data, levels, &killer).levelsDone == levels ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the levels did not end without a kill";
  return false;
}

// The game is killed at its first save, then at its second, and so on through
// the whole first level; after each kill it starts again from the file, and
// the player must be able to finish the level.
TEST(KillAtEverySaveTest, AfterAKillAtAnySaveTheLevelCanBeFinished) {
  const int levels = levelsToPlay();
  int savePoints = 0;
  int deadEnds = 0;
  for (int k = 1;; ++k) {
    SCOPED_TRACE("killed at save " + std::to_string(k));
    testing_support::TempDir data;
    if (!killedAtSave(data.path(), levels, k)) break;
    ++savePoints;
    ASSERT_LT(k, 100 * levels) << "the levels never ended";
    const Outcome restarted = playLevels(data.path(), levels);
    if (restarted.levelsDone != levels) ++deadEnds;
    EXPECT_EQ(restarted.levelsDone, levels) << "a dead end";
    EXPECT_TRUE(restarted.record.foundWords[0].empty());
  }
  EXPECT_GE(savePoints, 22 * levels) << "a language, the decoys and twenty words a level at least";
  std::cout << "save points of " << levels << " level(s): " << savePoints
            << ", dead ends: " << deadEnds << "\n";
}

}  // namespace
