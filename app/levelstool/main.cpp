// wordslice-levels check DIR: checks a level pack the way the game reads it,
// each picture decoded by the SDL backend's decoder, as the game shows it.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/sdl/PictureDecode.h"
#include "game/levels/PackCheck.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "check") {
    std::fputs("usage: wordslice-levels check DIR\n", stderr);
    return 2;
  }
  const engine::Resources pack(std::make_unique<engine::FolderAssetSource>(argv[2]));
  const engine::sdl::SdlPictureDecoder decoder;
  int levels = 0;
  const auto problems = wordslice::checkPack(pack, decoder, levels);
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "%zu problems in %d levels\n", problems.size(), levels);
    return 1;
  }
  std::printf("%d levels, no problems\n", levels);
  return 0;
}
