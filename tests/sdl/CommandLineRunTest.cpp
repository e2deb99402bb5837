#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/scenes/Style.h"
#include "engine/headless/HeadlessApp.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveFile.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace sdl_test {
namespace {

// A status of -1 means the process could not be started.
struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Keeps white space and line ends as they are; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game with these arguments and environment changes ("NAME=value"
// sets, "NAME" alone removes), its output in files of `dir`; -1 if it cannot.
pid_t startGame(const testing_support::TempDir& dir, std::vector<std::string> args,
                const std::vector<std::string>& envChanges = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    const bool changed =
        std::any_of(envChanges.begin(), envChanges.end(),
                    [&](const std::string& c) { return c.substr(0, c.find('=')) == name; });
    if (!changed) env.push_back(entry);
  }
  for (const std::string& c : envChanges) {
    if (c.find('=') != std::string::npos) env.push_back(c);
  }
  args.insert(args.begin(), WORDSLICE_EXECUTABLE);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string out = dir.file("stdout.txt");
  const std::string err = dir.file("stderr.txt");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? pid : -1;
}

// A game that is still running when this returns.
constexpr int kStillRunning = -1;

// The game's exit status, or 128 + the signal that ended it; a game still
// running after `deadline` is killed, and is kStillRunning.
int waitForGame(pid_t pid, std::chrono::milliseconds deadline = std::chrono::minutes(10)) {
  if (pid < 0) return kStillRunning;
  const auto end = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return kStillRunning;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

GameRun runGame(const testing_support::TempDir& dir, std::vector<std::string> args,
                const std::vector<std::string>& envChanges = {}) {
  GameRun run;
  run.status = waitForGame(startGame(dir, std::move(args), envChanges));
  run.out = slurp(dir.file("stdout.txt"));
  run.err = slurp(dir.file("stderr.txt"));
  return run;
}

class CommandLineRunTest : public SdlTest {
 protected:
  testing_support::TempDir dir;
  // Built from `dir`, so it must stay declared after it.
  std::string data = dir.file("data");
};

TEST_F(CommandLineRunTest, AScreenshotIsAPngOfTheWholeCanvas) {
  const std::string png = dir.file("menu.png");
  // Both display variables are removed: a screenshot has to work where there is no screen.
  const GameRun run =
      runGame(dir, {"--screenshot", png, "--frames", "60", "--scene", "3", "--data-dir", data},
              {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1080x1920"), std::string::npos) << run.out;
  engine::sdl::SurfacePtr image(IMG_Load(png.c_str()));
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  // A spot near the corner must have the background colour, which tells a painted canvas from a
  // blank one of the right size.
  EXPECT_TRUE(hasColour(image.get(), 4, 4, wordslice::app::style::kBackground));
}

TEST_F(CommandLineRunTest, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  // With no driver named SDL finds none that shows anything; with one named
  // that cannot start, it fails outright. A login session without a display
  // still has its runtime folder; a bare shell has none, and the libraries
  // SDL tries complain of it.
  for (const char* driver : {"SDL_VIDEODRIVER", "SDL_VIDEODRIVER=x11"}) {
    for (const std::string& runtime :
         {"XDG_RUNTIME_DIR=" + dir.path(), std::string("XDG_RUNTIME_DIR")}) {
      SCOPED_TRACE(std::string(driver) + ", " + runtime);
      const GameRun run =
          runGame(dir, {"--data-dir", data}, {"DISPLAY", "WAYLAND_DISPLAY", runtime, driver});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err.rfind("wordslice: no display", 0), 0u) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
}

TEST_F(CommandLineRunTest, TheWindowRunsItsFramesAndCloses) {
  // No environment changes are given, so the child inherits the test process's video settings.
  const GameRun run = runGame(dir, {"--window", "270x480", "--frames", "20", "--data-dir", data});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("20 frames run in a window"), std::string::npos) << run.out;
}

// A pack whose levels skip a number: the game says, when it starts, which
// levels it will never play.
TEST_F(CommandLineRunTest, AGapInThePacksLevelsIsLoggedAtTheStart) {
  const std::string pack = dir.file("pack");
  std::filesystem::create_directories(pack);
  // The levels are copies of one level, so the folder numbers are what matters: 3 is absent, which
  // puts both 4 and 5 out of reach.
  for (const char* level : {"level_0", "level_1", "level_2", "level_4", "level_5"})
    std::filesystem::copy(testing_support::fixtureLevels() + "/level_0", pack + "/" + level,
                          std::filesystem::copy_options::recursive);
  const GameRun run = runGame(dir, {"--levels", pack, "--frames", "5", "--data-dir", data});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string line =
      "warning: the level pack has no level_3: level_4, level_5 are never played\n";
  EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
  // First and last occurrence coincide when the line appears once. They would also coincide if it
  // were absent, which the check before this one rules out.
  EXPECT_EQ(run.err.find(line), run.err.rfind(line)) << "once";
}

// The built-in player, drawn on the offscreen driver, finishes the levels of
// the test pack, the two shorter than their word count too, within a
// bounded number of frames.
TEST_F(CommandLineRunTest, AutoplayFinishesTheLevels) {
  const std::string png = dir.file("autoplay.png");
  const GameRun run =
      runGame(dir, {"--autoplay", "--screenshot", png, "--frames", "3000", "--seed", "5",
                    "--levels", testing_support::fixtureLevels(), "--data-dir", data});
  ASSERT_EQ(run.status, 0) << run.err;
  wordslice::ProgressRecord record;
  engine::headless::HeadlessApp app({.dataDirectory = data});
  record.load();
  EXPECT_EQ(record.finishedLevels[0], 3);
}

// SIGINT and SIGTERM end the game as closing its window does, whatever it is
// doing: resting on the menu with nothing moving, or playing as fast as it
// can without a window. It ends by the signal, as the one who sent it
// expects, with the save file whole.
TEST_F(CommandLineRunTest, ASignalEndsTheGameWithItsSaveWhole) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int signal;
    const char* lastWords;  // on stdout, once the game has ended by itself
  };
  const Case cases[] = {
      {"resting on the menu, SIGTERM", {"--scene", "3"}, SIGTERM, ""},
      {"resting on the menu, SIGINT", {"--scene", "3"}, SIGINT, ""},
      {"playing without a window, SIGTERM",
       {"--frames", "1000000", "--autoplay", "--no-ads"},
       SIGTERM,
       "frames run without a window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A player who has chosen a language: the menu has one to speak.
    wordslice::ProgressRecord saved;
    saved.chosenLanguage = 0;
    std::filesystem::create_directories(data);
    std::string error;
    ASSERT_TRUE(wordslice::SaveFile::write(data + "/sv.gm", wordslice::StoredProgress(saved),
                                           wordslice::systemFileOps(), error))
        << error;

    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", data});
    const pid_t game = startGame(dir, args);
    ASSERT_GT(game, 0);
    // Time to start up and come to rest.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(game, c.signal);
    EXPECT_EQ(waitForGame(game, std::chrono::seconds(10)), 128 + c.signal)
        << slurp(dir.file("stderr.txt"));
    EXPECT_NE(slurp(dir.file("stdout.txt")).find(c.lastWords), std::string::npos);
    const wordslice::SaveReadResult save = wordslice::SaveFile::read(data + "/sv.gm");
    EXPECT_TRUE(save.record) << save.reason;
  }
}

}  // namespace
}  // namespace sdl_test
