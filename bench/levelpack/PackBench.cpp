// Checking a level pack whose word list is 50 MB, which is refused from its
// size alone (target in a release build: well under a millisecond); checking
// the bundled pack, every one of its 756 pictures decoded (target: well under
// half a second, as the pictures decode side by side); and cutting a long
// word into slices, which costs its length (about the same time per letter at
// every length).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/text/Utf8.h"
#include "game/levelpack/PackCheck.h"

namespace {

namespace fs = std::filesystem;

// A pack of one level: a 50 MB word list of short lines and twenty pictures.
struct BigPack {
  fs::path root = fs::temp_directory_path() / "wordslice-pack-bench";

  BigPack() {
    fs::remove_all(root);
    const fs::path level = root / "level_0";
    fs::create_directories(level / "text");
    fs::create_directories(level / "image");
    std::ofstream words(level / "text" / "words.txt", std::ios::binary);
    for (std::size_t written = 0, n = 0; written < (50u << 20); ++n) {
      const std::string line = "e:w" + std::to_string(n) + "\n";
      words << line;
      written += line.size();
    }
    for (int i = 1; i <= 20; ++i) {
      std::ofstream(level / "image" / (std::to_string(i) + ".png"), std::ios::binary)
          << "\x89PNG\r\n\x1a\n";
    }
  }
  ~BigPack() { fs::remove_all(root); }
};

void BM_CheckAPackWithA50MbWordList(benchmark::State& state) {
  static const BigPack pack;
  const engine::Resources resources(std::make_unique<engine::FolderAssetSource>(pack.root));
  const engine::sdl::SdlPictureDecoder decoder;
  for (auto _ : state) {
    int levels = 0;
    benchmark::DoNotOptimize(wordslice::checkPack(resources, decoder, levels));
  }
}
BENCHMARK(BM_CheckAPackWithA50MbWordList)->Unit(benchmark::kMillisecond);

void BM_CheckTheBundledPack(benchmark::State& state) {
  const engine::Resources resources(
      std::make_unique<engine::FolderAssetSource>(WORDSLICE_ASSET_DIR "/levels"));
  const engine::sdl::SdlPictureDecoder decoder;
  for (auto _ : state) {
    int levels = 0;
    benchmark::DoNotOptimize(wordslice::checkPack(resources, decoder, levels));
  }
}
BENCHMARK(BM_CheckTheBundledPack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CutAWordIntoSlices(benchmark::State& state) {
  std::string word;
  for (std::int64_t i = 0; i < state.range(0); ++i) word += i % 2 == 0 ? "Ж" : "A";
  for (auto _ : state) benchmark::DoNotOptimize(engine::text::chunks(word, 2));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CutAWordIntoSlices)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
