/*
 * Runs the built programs as child processes and holds them to the same conventions for --version,
 * --help and unknown options. Each test walks the same table, adds one argument to a program's
 * command and compares exit code, standard output and standard error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/persistence/Subprocess.h"

namespace {

using persistence_samples::runProcess;

// Every program of the game answers --version and --help the same way, and
// refuses what it does not know with its synopsis and status 2.
struct Program {
  // The name is what the program calls itself in its output; the command is what starts it. They
  // differ for serve-web, which is a script run by node.
  std::string name;
  std::vector<std::string> command;
};

const std::vector<Program> kPrograms{
    {"wordslice", {WORDSLICE_EXECUTABLE}},
    {"wordslice-save", {WORDSLICE_SAVE_EXECUTABLE}},
    {"wordslice-levels", {WORDSLICE_LEVELS_EXECUTABLE}},
    {"serve-web", {"node", WORDSLICE_SERVE_WEB}},
};

// The command is taken by value, so the argument goes onto a copy and the shared table stays as it
// is.
std::vector<std::string> with(std::vector<std::string> command, const std::string& arg) {
  command.push_back(arg);
  return command;
}

TEST(ProgramConventionsTest, VersionIsTheNameAndTheProjectsVersion) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const auto run = runProcess(with(program.command, "--version"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, program.name + " " + WORDSLICE_VERSION + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(ProgramConventionsTest, HelpIsTheUsageOnStandardOutput) {
  for (const Program& program : kPrograms) {
    for (const char* flag : {"--help", "-h"}) {
      SCOPED_TRACE(program.name + " " + flag);
      const auto run = runProcess(with(program.command, flag));
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_TRUE(run.out.starts_with("usage: ")) << run.out;
      EXPECT_NE(run.out.find(program.name), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("--version"), std::string::npos) << run.out;
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(ProgramConventionsTest, AnUnknownOptionIsAUsageError) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const auto run = runProcess(with(program.command, "--no-such-option"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // For wordslice the error output starts with "wordslice: unknown option --no-such-option", and
    // the usage follows on the next line.
    EXPECT_TRUE(run.err.starts_with(program.name + ": unknown option --no-such-option\nusage: "))
        << run.err;
  }
}

}  // namespace
