// The save file's cost: encoding and decoding a mid-game record in memory,
// and a whole save and load through the file system (the atomic replace with
// its two fsyncs, then the read). BM_RoundTrip also times the platform's
// binary formatter on the same records in the same run, under mono, and
// reports how many times faster our round trip is, on a new, a mid-game and
// the largest record a player makes.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "engine/headless/HeadlessApp.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/StoredProgress.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/persistence/Subprocess.h"

namespace {

using wordslice::ProgressRecord;
using wordslice::StoredProgress;
using wordslice::nrbf::NrbfReader;
using wordslice::nrbf::NrbfWriter;

// A player well into the game: a level half done in the current language,
// with hints and decoys, and levels under way in two others.
ProgressRecord midGameRecord() {
  ProgressRecord r;
  r.finishedLevels = {14, 3, 27, 0, 5, 0, 1};
  r.foundWords[2] = {4, 0, 17, 9, 12, 3, 19, 7, 11, 1, 15, 6};
  r.sliceHintWords[2] = {5, 13, 8};
  r.sliceHintDepths[2] = {2, 1, 3};
  r.wordHintWords[2] = {8};
  r.decoySlices[2] = {"ма", "ко", "ть", "ра", "ма", "ст", "ок", "ну"};
  r.foundWords[0] = {2, 5, 1, 0};
  r.decoySlices[0] = {"th", "er", "in", "ou", "an", "th"};
  r.foundWords[4] = {7, 3};
  r.decoySlices[4] = {"ão", "ça", "de", "lh", "ão"};
  r.chosenLanguage = 2;
  r.coins = 1234;
  return r;
}

void BM_EncodeDecode(benchmark::State& state) {
  const ProgressRecord record = midGameRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto encoded = NrbfWriter::encode(StoredProgress(record));
    auto decoded = NrbfReader::decode(encoded);
    benchmark::DoNotOptimize(decoded.record);
    bytes = encoded.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeDecode);

void BM_Encode(benchmark::State& state) {
  const ProgressRecord record = midGameRecord();
  for (auto _ : state) benchmark::DoNotOptimize(NrbfWriter::encode(StoredProgress(record)));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
  const auto encoded = NrbfWriter::encode(StoredProgress(midGameRecord()));
  for (auto _ : state) benchmark::DoNotOptimize(NrbfReader::decode(encoded).record);
}
BENCHMARK(BM_Decode);

void BM_SaveAndLoad(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "wordslice-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::headless::HeadlessApp app({.dataDirectory = folder});
    const ProgressRecord record = midGameRecord();
    for (auto _ : state) {
      wordslice::SaveStore::save(record);
      benchmark::DoNotOptimize(wordslice::SaveStore::load());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

struct Sample {
  const char* name;  // as the C# program calls it
  ProgressRecord (*record)();
};
const Sample kFresh{"fresh", persistence_samples::fresh};
const Sample kMidGame{"midGame", persistence_samples::midGame};
const Sample kLargest{"largest", persistence_samples::largest};

// The formatter's mean round trip in nanoseconds, timed once per record by the
// interop program under mono; 0 with the reason when it cannot run.
double formatterNanoseconds(const Sample& sample, std::string& why) {
  static std::map<std::string, std::pair<double, std::string>> timed;
  auto it = timed.find(sample.name);
  if (it == timed.end()) {
    std::pair<double, std::string> figure{0.0, ""};
    const std::string program = WORDSLICE_INTEROP_PROGRAM;
    if (program.empty()) {
      figure.second = "no formatter figure: mcs was missing at build time";
    } else {
      const auto run =
          persistence_samples::runProcess({"mono", program, "time", sample.name, "1500"});
      if (run.exitCode == 0) figure.first = std::strtod(run.out.c_str(), nullptr);
      if (figure.first <= 0) {
        figure.second = "no formatter figure: mono did not run (is mono-runtime installed?) " +
                        run.err.substr(0, 80);
      }
    }
    it = timed.emplace(sample.name, figure).first;
  }
  why = it->second.second;
  return it->second.first;
}

// Encode and decode, as the game does for one save: the record to the file's
// bytes and back to a record.
void BM_RoundTrip(benchmark::State& state, const Sample& sample) {
  const StoredProgress record(sample.record());
  std::string why;
  const double formatter = formatterNanoseconds(sample, why);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto encoded = NrbfWriter::encode(record);
    auto decoded = NrbfReader::decode(encoded);
    benchmark::DoNotOptimize(decoded.record);
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  const double ours = elapsed.count() / static_cast<double>(state.iterations());
  state.counters["file_bytes"] = static_cast<double>(NrbfWriter::encode(record).size());
  if (formatter > 0) {
    state.counters["formatter_us"] = formatter / 1000.0;
    state.counters["times_faster"] = formatter / ours;
  } else {
    state.SetLabel(why);
  }
}
// The median of five runs, since other work on the machine slows some.
BENCHMARK_CAPTURE(BM_RoundTrip, fresh, kFresh)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RoundTrip, midGame, kMidGame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RoundTrip, largest, kLargest)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
