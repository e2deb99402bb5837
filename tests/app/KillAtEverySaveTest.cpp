#include <csignal>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "game/persistence/FileOps.h"
#include "game/persistence/SaveValue.h"
#include "game/persistence/SavesXMLLogic.h"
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

constexpr int kMaxFrames = 20000;

struct Outcome {
  int levelsFinished = 0;
  wordslice::SaveValue record;  // as the file holds it afterwards
};

// The built-in player, from the start of the game on `data`, until it has
// finished one level or the frames run out.
Outcome playFirstLevel(const std::string& data, wordslice::FileOps* files = nullptr) {
  GameHarness game(data, testing_support::gameAssets() + "/levels");
  wordslice::SavesXMLLogic::useFileOps(files);
  Autoplayer player({.language = 0, .framesPerTap = 1, .detours = 0.1, .seed = 1});
  game.load(wordslice::app::kBootScene);
  for (int frame = 0; frame < kMaxFrames && player.levelsFinished() == 0; ++frame) {
    if (!player.step(game.world())) break;
    game.app().runFrames(1);
  }
  Outcome outcome{player.levelsFinished(), {}};
  outcome.record.LoadSave();
  return outcome;
}

// Plays the first level in a child process that is killed at its k-th save.
// True if it was killed; false if the level ended before that save.
bool killedAtSave(const std::string& data, int k) {
  const pid_t child = fork();
  if (child == 0) {
    KillingFileOps killer(k);
    _exit(playFirstLevel(data, &killer).levelsFinished == 1 ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the level did not end without a kill";
  return false;
}

// The game is killed at its first save, then at its second, and so on through
// the whole first level; after each kill it starts again from the file, and
// the player must be able to finish the level.
TEST(KillAtEverySaveTest, AfterAKillAtAnySaveTheLevelCanBeFinished) {
  int savePoints = 0;
  for (int k = 1;; ++k) {
    SCOPED_TRACE("killed at save " + std::to_string(k));
    testing_support::TempDir data;
    if (!killedAtSave(data.path(), k)) break;
    ++savePoints;
    ASSERT_LT(k, 200) << "the first level never ended";
    const Outcome restarted = playFirstLevel(data.path());
    EXPECT_EQ(restarted.levelsFinished, 1) << "a dead end";
    EXPECT_EQ(restarted.record.progress_ended_levels[0], 1);
    EXPECT_TRUE(restarted.record.indexSolvedWords[0].empty());
    if (HasFailure()) break;
  }
  EXPECT_GE(savePoints, 22) << "a language, the decoys and twenty words at least";
  std::cout << "save points of the first level: " << savePoints << "\n";
}

}  // namespace
