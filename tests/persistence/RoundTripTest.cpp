/*
 * Checks that a progress record comes back unchanged after it is stored, through a real file and
 * in memory. The fixture tests use SaveFile::write and SaveFile::read on sv.gm in a temporary
 * folder, with records that must fit and records that must be refused. The property test touches
 * no file: it takes seeded records through encode and decode twice, and through the JSON dump and
 * back.
 */
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/savetool/SaveJson.h"
#include "app/savetool/SaveTool.h"
#include "game/persistence/FileOps.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/SaveFile.h"
#include "tests/persistence/RandomRecords.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/support/TempDir.h"

namespace {

using wordslice::SaveFile;
using wordslice::StoredProgress;
using wordslice::systemFileOps;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RoundTripTest : public ::testing::Test {
 protected:
  bool write(const StoredProgress& d, std::string& error) {
    return SaveFile::write(path, d, systemFileOps(), error);
  }
  // A failed read is recorded as a test failure with its reason and then answered with a default
  // record, so the caller's comparison still runs instead of touching an empty optional.
  StoredProgress readBack() {
    auto read = SaveFile::read(path);
    EXPECT_TRUE(read.record) << read.reason;
    return read.record.value_or(StoredProgress{});
  }

  // Declared before path, whose initializer calls dir.file.
  testing_support::TempDir dir;
  const std::string path = dir.file("sv.gm");
};

// The writer stores equal strings once; the reader gives back every copy.
TEST_F(RoundTripTest, LongStringsRepeatedHundredsOfTimesReadBack) {
  struct Case {
    std::size_t length;
    int copies;
    bool acrossLanguages;
  };
  // Written out copy by copy, the first case would take 4000 * 300 = 1,200,000 bytes, over the
  // 1,048,576 a file may have, so it passes only while equal strings are stored once. The largest
  // case in memory, 60000 * 250 = 15,000,000 bytes, stays below the 20,000,000 that the next test
  // expects to be refused.
  for (const Case c : {Case{4000, 300, false}, Case{20000, 700, true}, Case{1, 100000, false},
                       Case{60000, 250, true}}) {
    SCOPED_TRACE(testing::Message() << c.copies << " copies of " << c.length << " bytes");
    StoredProgress d(persistence_samples::midGame());
    const std::string slice(c.length, 'q');
    for (int i = 0; i < c.copies; ++i) {
      d.decoySlices[c.acrossLanguages ? i % 7 : 0].push_back(slice);
    }
    std::string error;
    ASSERT_TRUE(write(d, error)) << error;
    EXPECT_EQ(readBack(), d);
  }
}

// A record that the reader would refuse is not written: the old file stays.
TEST_F(RoundTripTest, TheWriterRefusesARecordTheReaderWouldNotTake) {
  StoredProgress tooLong(persistence_samples::fresh());
  tooLong.foundWords[0].assign(300000, 7);  // 1.2 MB in the file
  StoredProgress tooMuchText(persistence_samples::fresh());
  // The strings are all equal and would be stored once, so the limit on the file's size is not the
  // one that refuses this record.
  tooMuchText.decoySlices[3].assign(200, std::string(100000, 'w'));  // 20 MB in memory
  struct Case {
    const char* name;
    const StoredProgress& record;
    const char* reason;
  };
  for (const Case c : {Case{"over the file's limit", tooLong, "more than the 1048576"},
                       Case{"over the record's limit", tooMuchText, "would not read back"}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Each case starts from a good save, so there is an old file whose bytes must survive the
    // refusal.
    ASSERT_TRUE(write(StoredProgress(persistence_samples::midGame()), error)) << error;
    const std::string before = contents(path);
    EXPECT_FALSE(write(c.record, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find("left as it was"), std::string::npos) << error;
    EXPECT_EQ(contents(path), before);
  }
}

// For records of every shape: what is written reads back as the same record,
// and writes again to the same bytes; so does its dump, written again.
TEST(RoundTripProperty, WriteReadWriteGivesTheSameRecord) {
  constexpr std::uint32_t kRecords = 2000;
  std::size_t largest = 0;
  for (std::uint32_t seed = 1; seed <= kRecords; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const StoredProgress d = persistence_samples::randomRecord(seed);
    std::vector<std::uint8_t> first;
    std::string error;
    ASSERT_TRUE(SaveFile::encode(d, first, error)) << error;
    largest = std::max(largest, first.size());
    auto back = wordslice::nrbf::NrbfReader::decode(first);
    ASSERT_TRUE(back.record) << back.reason;
    ASSERT_EQ(*back.record, d);
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(SaveFile::encode(*back.record, again, error)) << error;
    // This compares an optional with a record: an empty one is unequal to d, so a failed decode
    // fails here as well.
    ASSERT_EQ(wordslice::nrbf::NrbfReader::decode(again).record, d);

    StoredProgress fromDump;
    const auto parsed = nlohmann::json::parse(wordslice::savetool::formatJson(*back.record));
    ASSERT_TRUE(wordslice::savetool::fromJson(parsed, fromDump, error)) << error;
    ASSERT_EQ(fromDump, d);
    std::vector<std::uint8_t> dumped;
    ASSERT_TRUE(SaveFile::encode(fromDump, dumped, error)) << error;
    // Both sides were encoded from rebuilt records, one from the decoded bytes and one from the
    // JSON.
    ASSERT_EQ(dumped, again);
  }
  std::cout << "[ property ] " << kRecords << " records, the largest file " << largest
            << " bytes\n";
}

}  // namespace
