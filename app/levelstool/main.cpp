// wordslice-levels check DIR: checks a level pack the way the game reads it,
// each picture decoded by the SDL backend's decoder, as the game shows it.
#include <cstdio>
#include <memory>
#include <string>

#include "app/Version.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PictureDecoder.h"
#include "game/levelpack/PackCheck.h"

namespace {

constexpr const char* kUsage =
    "usage: wordslice-levels check DIR\n"
    "       wordslice-levels --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Checks a level pack the way the game reads it, one line per problem.\n"
    "\n"
    "  check DIR     check the pack in DIR; exit 1 if it has a problem\n"
    "  -h, --help    print this help and end\n"
    "  --version     print the version and end\n";

int usageError(const std::string& problem) {
  std::fprintf(stderr, "wordslice-levels: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

}  // namespace

// Exit status 0 means a pack with no problems, or that help or the version was printed; 1 means
// checkPack found problems; 2 means a usage error, returned before a pack is opened.
int main(int argc, char** argv) {
  // The first option answers, whatever comes after it.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s", kUsage, kHelp);
      return 0;
    }
    if (arg == "--version") {
      std::printf("wordslice-levels %s\n", wordslice::app::kVersion);
      return 0;
    }
    // A lone "-" has size 1 and passes as an operand. A folder whose name starts with a dash is
    // refused here, so it has to be given as ./-name.
    if (arg.size() > 1 && arg[0] == '-') return usageError("unknown option " + arg);
  }
  if (argc < 2) return usageError("no command");
  if (std::string(argv[1]) != "check") return usageError(std::string("unknown command ") + argv[1]);
  // argc counts the program name, so "check DIR" makes 3; a missing DIR and an extra argument both
  // end here.
  if (argc != 3) return usageError("check takes one DIR");
  const engine::Resources pack(std::make_unique<engine::FolderAssetSource>(argv[2]));
  const engine::sdl::SdlPictureDecoder decoder;
  int levels = 0;
  const auto problems = wordslice::checkPack(pack, decoder, levels);
  // Problems go to standard output and their count to standard error, so a redirected list holds
  // the problems alone.
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "%zu problems in %d levels\n", problems.size(), levels);
    return 1;
  }
  std::printf("%d levels, no problems\n", levels);
  return 0;
}
