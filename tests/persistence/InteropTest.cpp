#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/savetool/SaveJson.h"
#include "game/persistence/FileOps.h"
#include "game/persistence/NrbfLayoutReader.h"
#include "game/persistence/SaveFile.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/persistence/Subprocess.h"
#include "tests/support/TempDir.h"

// Save files go both ways between our reader and writer and the platform's
// own binary formatter, run by mono from a small C# program.
namespace {

using persistence_samples::runProcess;
using wordslice::ProgressRecord;
using wordslice::SaveFile;
using wordslice::StoredProgress;

struct Sample {
  const char* name;  // as the C# program calls it
  ProgressRecord (*record)();
};
const Sample kSamples[] = {{"fresh", persistence_samples::fresh},
                           {"midGame", persistence_samples::midGame},
                           {"emptied", persistence_samples::emptied},
                           {"largest", persistence_samples::largest}};

class InteropTest : public ::testing::Test {
 protected:
  // Compiles the C# program once into the build tree, again only when its
  // source changes; parallel test processes each compile to a name of their
  // own and rename.
  static void SetUpTestSuite() {
    namespace fs = std::filesystem;
    const fs::path source = WORDSLICE_INTEROP_SOURCE;
    const fs::path folder = WORDSLICE_INTEROP_BUILD_DIR;
    program = (folder / "SaveInterop.exe").string();
    std::error_code ec;
    if (fs::exists(program, ec) &&
        fs::last_write_time(program, ec) >= fs::last_write_time(source, ec)) {
      return;
    }
    fs::create_directories(folder, ec);
    const std::string own =
        (folder / ("SaveInterop." + std::to_string(getpid()) + ".exe")).string();
    const auto compiled =
        runProcess({"mcs", "-codepage:utf8", "-warnaserror", "-out:" + own, source.string()});
    if (compiled.exitCode != 0) {
      compileError = "mcs failed (is mono-mcs installed? scripts/install-deps test):\n" +
                     compiled.out + compiled.err;
      return;
    }
    fs::rename(own, program, ec);
  }

  void SetUp() override { ASSERT_EQ(compileError, ""); }

  static std::string program;
  static std::string compileError;
  testing_support::TempDir dir;
};

std::string InteropTest::program;
std::string InteropTest::compileError;

TEST_F(InteropTest, FormatterFilesReadBackEqual) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const std::string file = dir.file(std::string(sample.name) + ".bin");
    const auto written = runProcess({"mono", program, "write", sample.name, file});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const auto read = SaveFile::read(file);
    ASSERT_TRUE(read.record) << read.reason;
    EXPECT_EQ(*read.record, StoredProgress(sample.record()));
    // The formatter lays the record out as our writer does: read in one pass.
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(wordslice::nrbf::NrbfLayoutReader::read(bytes), read.record);
  }
}

TEST_F(InteropTest, OurFilesReadBackEqualInTheFormatter) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const StoredProgress record(sample.record());
    const std::string file = dir.file(std::string(sample.name) + ".gm");
    std::string error;
    ASSERT_TRUE(SaveFile::write(file, record, wordslice::systemFileOps(), error)) << error;
    const auto dumped = runProcess({"mono", program, "dump", file});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;

    nlohmann::json seen = nlohmann::json::parse(dumped.out);
    const nlohmann::json capacity = seen["capacity"];
    seen.erase("capacity");
    EXPECT_EQ(seen, nlohmann::json(wordslice::savetool::toJson(record)));

    // The lists come back with the capacity they were written with.
    auto capacities = [](const auto& lists) {
      std::vector<std::size_t> c;
      c.reserve(lists.size());
      for (const auto& list : lists) c.push_back(list.capacity());
      return nlohmann::json(c);
    };
    EXPECT_EQ(capacity["indexTakeHintSmall"], capacities(record.sliceHintWords));
    EXPECT_EQ(capacity["indexSolvedWords"], capacities(record.foundWords));
    EXPECT_EQ(capacity["indexTakeHint"], capacities(record.wordHintWords));
    EXPECT_EQ(capacity["iTHS"], capacities(record.sliceHintDepths));
    EXPECT_EQ(capacity["falseName"], capacities(record.decoySlices));
  }
}

}  // namespace
