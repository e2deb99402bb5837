// The WebAssembly build of the game run by Node, headless, on the real file
// system: N frames on a virtual 60 Hz clock, as `wordslice --frames N` runs
// them on desktop. scripts/build-web runs it with the built-in player, so
// that the engine and the game are seen to play in WebAssembly before any
// browser is started.
//   node --no-experimental-fetch wordslice-node.js ASSET_DIR --data-dir DIR --frames N ...
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameName.h"
#include "app/GameStartup.h"

int main(int argc, char** argv) {
  using namespace wordslice::app;
  if (argc < 2) {
    std::fprintf(stderr, "usage: wordslice-node.js ASSET_DIR [options]\n%s", usage());
    return 2;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  const ParseResult parsed = parseCommandLine(args);
  if (!parsed.error.empty() || parsed.options.dataDir.empty()) {
    std::fprintf(stderr, "%s: %s\n", kGameName,
                 parsed.error.empty() ? "--data-dir is needed" : parsed.error.c_str());
    return 2;
  }
  const std::string assets = argv[1];
  Game game = startGame(
      parsed.options,
      GameBackends{.dataDirectory = parsed.options.dataDir,
                   .levels = std::make_unique<engine::FolderAssetSource>(assets + "/levels"),
                   .gameAssets = std::make_unique<engine::FolderAssetSource>(assets),
                   .logSinks = {engine::stderrSink()}});
  const int frames = parsed.options.frames.value_or(300);
  const engine::Clock::Micros dt = engine::Clock::fromSeconds(1.0 / 60);
  int ran = 0;
  for (; ran < frames && !game.services->quitRequested(); ++ran) {
    game.beforeFrame();
    game.world->frame(dt);
  }
  std::printf("%s: %d frames run in WebAssembly, ending in scene %d \"%s\"\n", kGameName, ran,
              game.world->activeBuildIndex(), game.world->activeSceneName().c_str());
  return 0;
}
