#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/scenes/Style.h"
#include "engine/headless/HeadlessApp.h"
#include "game/persistence/SaveValue.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace sdl_test {
namespace {

struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game with these arguments and environment changes ("NAME=value"
// sets, "NAME" alone removes), its output in files of `dir`.
GameRun runGame(const testing_support::TempDir& dir, std::vector<std::string> args,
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
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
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
  GameRun run;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&files);
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

class CommandLineRunTest : public SdlTest {
 protected:
  testing_support::TempDir dir;
  std::string data = dir.file("data");
};

TEST_F(CommandLineRunTest, AScreenshotIsAPngOfTheWholeCanvas) {
  const std::string png = dir.file("menu.png");
  const GameRun run =
      runGame(dir, {"--screenshot", png, "--frames", "60", "--scene", "3", "--data-dir", data},
              {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1080x1920"), std::string::npos) << run.out;
  engine::sdl::SurfacePtr image(IMG_Load(png.c_str()));
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  EXPECT_TRUE(hasColour(image.get(), 4, 4, wordslice::app::style::kBackground));
}

TEST_F(CommandLineRunTest, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  // With no driver named SDL finds none that shows anything; with one named
  // that cannot start, it fails outright.
  for (const char* driver : {"SDL_VIDEODRIVER", "SDL_VIDEODRIVER=x11"}) {
    // A login session without a display still has its runtime folder.
    const GameRun run =
        runGame(dir, {"--data-dir", data},
                {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + dir.path(), driver});
    EXPECT_NE(run.status, 0) << driver;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << driver << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << driver << ": " << run.err;
  }
}

TEST_F(CommandLineRunTest, TheWindowRunsItsFramesAndCloses) {
  const GameRun run = runGame(dir, {"--window", "270x480", "--frames", "20", "--data-dir", data});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("20 frames run in a window"), std::string::npos) << run.out;
}

// A pack whose levels skip a number: the game says, when it starts, which
// levels it will never play.
TEST_F(CommandLineRunTest, AGapInThePacksLevelsIsLoggedAtTheStart) {
  const std::string pack = dir.file("pack");
  std::filesystem::create_directories(pack);
  for (const char* level : {"level_0", "level_1", "level_2", "level_4", "level_5"})
    std::filesystem::copy(testing_support::fixtureLevels() + "/level_0", pack + "/" + level,
                          std::filesystem::copy_options::recursive);
  const GameRun run = runGame(dir, {"--levels", pack, "--frames", "5", "--data-dir", data});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string line =
      "warning: the level pack has no level_3: level_4, level_5 are never played\n";
  EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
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
  wordslice::SaveValue record;
  engine::headless::HeadlessApp app({.dataDirectory = data});
  record.LoadSave();
  EXPECT_EQ(record.progress_ended_levels[0], 3);
}

}  // namespace
}  // namespace sdl_test
