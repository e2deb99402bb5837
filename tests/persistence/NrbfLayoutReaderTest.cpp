#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/persistence/NrbfLayoutReader.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "tests/persistence/RandomRecords.h"
#include "tests/persistence/SampleRecords.h"

// The one-pass reading of the usual layout stands in for the object table
// only where both give the same: the same record, or no record.
namespace {

using wordslice::StoredProgress;
using wordslice::nrbf::NrbfLayoutReader;
using wordslice::nrbf::NrbfReader;
using wordslice::nrbf::NrbfWriter;
using Bytes = std::vector<std::uint8_t>;

void expectSameReading(const Bytes& bytes) {
  const auto fast = NrbfReader::decode(bytes);
  const auto table = NrbfReader::decodeAnyLayout(bytes);
  ASSERT_EQ(fast.status, table.status);
  ASSERT_EQ(fast.record, table.record);
}

TEST(NrbfLayoutReader, ReadsEveryRecordOurWriterWrites) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const StoredProgress record = persistence_samples::randomRecord(seed);
    const Bytes bytes = NrbfWriter::encode(record);
    const auto read = NrbfLayoutReader::read(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);
  }
}

// Every byte of a save changed in a few ways, and the save cut short at
// every length: wherever the one-pass reading takes the stream, the object
// table reads the same record from it.
TEST(NrbfLayoutReader, GivesWhatTheObjectTableGivesForDamagedSaves) {
  for (const auto& sample : {persistence_samples::midGame(), persistence_samples::largest()}) {
    const Bytes save = NrbfWriter::encode(StoredProgress(sample));
    for (std::size_t at = 0; at < save.size(); ++at) {
      SCOPED_TRACE(testing::Message() << "byte " << at);
      for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{0xFF},
                                       std::uint8_t(save[at] + 1), std::uint8_t(save[at] - 1)}) {
        Bytes changed = save;
        changed[at] = value;
        expectSameReading(changed);
      }
      expectSameReading(Bytes(save.begin(), save.begin() + static_cast<std::ptrdiff_t>(at)));
    }
  }
}

}  // namespace
