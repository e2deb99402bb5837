/*
 * Pins down the bytes NrbfWriter produces by building the same stream by hand with StreamBuilder,
 * and checks that NrbfReader gets the contents back. A record becomes a StoredProgress before it
 * is encoded. The expected bytes rest on fixed ids: root, library, levels, five arrays,
 * thirty-five lists, then item arrays and their strings, so a change in the writer's numbering
 * shifts the ids used here. One test compares a whole stream, others a tail or a fragment found by
 * search.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "game/persistence/StoredProgress.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/persistence/StreamBuilder.h"

namespace {

using persistence_samples::StreamBuilder;
using wordslice::ProgressRecord;
using wordslice::StoredProgress;
using wordslice::nrbf::NrbfReader;
using wordslice::nrbf::NrbfWriter;
using Bytes = std::vector<std::uint8_t>;
namespace nrbf = wordslice::nrbf;

// The range is clipped to the size of b, so a caller may ask for a window that runs past the end.
std::string hex(const Bytes& b, std::size_t from, std::size_t to) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (std::size_t i = from; i < to && i < b.size(); ++i) {
    s += digits[b[i] >> 4];
    s += digits[b[i] & 15];
    s += ' ';
  }
  return s;
}

// Equal bytes, or where they first differ.
testing::AssertionResult sameBytes(const Bytes& actual, const Bytes& expected) {
  // Stops at the first mismatch or at the end of the shorter side; in the second case only the
  // sizes in the message differ.
  std::size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  if (i == actual.size() && i == expected.size()) return testing::AssertionSuccess();
  // A difference at byte 20 prints bytes 12 to 35. Below 8 the unsigned subtraction would wrap, so
  // the window starts at 0.
  const std::size_t from = i < 8 ? 0 : i - 8;
  return testing::AssertionFailure()
         << "first difference at byte " << i << " (sizes " << actual.size() << " and "
         << expected.size() << ")\n  actual:   " << hex(actual, from, i + 16)
         << "\n  expected: " << hex(expected, from, i + 16);
}

Bytes encode(const ProgressRecord& r) { return NrbfWriter::encode(StoredProgress(r)); }

// The bytes after the last record that is not an item array of strings: the
// item arrays of falseName come last, just before the end of the message.
Bytes tailFrom(const Bytes& all, const Bytes& start) {
  // Begins at the last place where start fits: with sizes 100 and 9, i is lowered from 92 to 91
  // before its first use. Going backwards finds the last match. start must not be longer than all.
  for (std::size_t i = all.size() - start.size() + 1; i-- > 0;) {
    if (std::equal(start.begin(), start.end(), all.begin() + static_cast<std::ptrdiff_t>(i))) {
      return Bytes(all.begin() + static_cast<std::ptrdiff_t>(i), all.end());
    }
  }
  // Without a match the empty result makes the caller's comparison fail.
  return {};
}

TEST(NrbfWriterTest, DefaultRecordIsLaidOutObjectByObject) {
  StreamBuilder s;
  s.header(1).library(2, nrbf::kLibraryName);
  s.classWithTypes(1, "SavesValuesData", StreamBuilder::rootMembers(), 2);
  for (int id = 3; id <= 8; ++id) s.reference(id);
  s.int32(-1).int32(0).byte(1).byte(0).int32(180);
  s.intArray(3, {0, 0, 0, 0, 0, 0, 0});
  for (int array = 0; array < 5; ++array) {
    s.classArray(4 + array, array < 4 ? nrbf::kIntListClass : nrbf::kStringListClass, 7);
    // Array 0 names lists 9 to 15, array 4 names lists 37 to 43, the lists of strings.
    for (int slot = 0; slot < 7; ++slot) s.reference(9 + 7 * array + slot);
  }
  for (int id = 9; id <= 43; ++id) {
    // The first list of each class carries the description of its members; later ones point back
    // to it by id 9 or 37.
    if (id == 9) {
      s.systemClassWithTypes(9, nrbf::kIntListClass, StreamBuilder::intListMembers());
    } else if (id == 37) {
      s.systemClassWithTypes(37, nrbf::kStringListClass, StreamBuilder::stringListMembers());
    } else {
      s.classWithId(id, id < 37 ? 9 : 37);
    }
    // Lists without capacity share one empty item array for each element type.
    s.reference(id < 37 ? 44 : 45).int32(0).int32(0);
  }
  s.intArray(44, {});
  s.stringArray(45, 0);
  s.end();

  EXPECT_TRUE(sameBytes(encode(persistence_samples::fresh()), s.bytes()));
}

// Unused capacity of a list of strings is written as runs of nulls, a string
// met again as a reference to the first one.
TEST(NrbfWriterTest, StringItemsUseNullRunsAndReferences) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    std::size_t capacity;
    void (*entries)(StreamBuilder&);  // with the first string as object 47
  };
  const Case cases[] = {
      {"one string, three spare",
       {"x"},
       4,
       [](StreamBuilder& s) { s.stringObject(47, "x").nulls(3); }},
      {"one spare", {"x"}, 2, [](StreamBuilder& s) { s.stringObject(47, "x").null(); }},
      {"300 spare", {}, 300, [](StreamBuilder& s) { s.nulls(300); }},
      {"a repeated slice",
       {"ма", "ко", "ма"},
       3,
       [](StreamBuilder& s) { s.stringObject(47, "ма").stringObject(48, "ко").reference(47); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressRecord r;
    r.decoySlices[0].reserve(c.capacity);
    // Assigning no more than the reserved number of strings keeps the buffer. The capacity is
    // checked next because reserve may give more, and it is the array length the writer must put
    // out.
    r.decoySlices[0] = c.items;
    ASSERT_EQ(r.decoySlices[0].capacity(), c.capacity);

    // Items: 44 shared by the integer lists, 45 this list, 46 the other six.
    StreamBuilder expected;
    expected.stringArray(45, static_cast<std::int32_t>(c.capacity));
    c.entries(expected);
    expected.stringArray(46, 0).end();
    // One byte of record type, four of id and four of length mark where array 45 begins.
    const Bytes start(expected.bytes().begin(), expected.bytes().begin() + 9);
    EXPECT_TRUE(sameBytes(tailFrom(encode(r), start), expected.bytes()));
  }
}

TEST(NrbfWriterTest, EmptiedIntegerListKeepsItsCapacity) {
  ProgressRecord r;
  r.foundWords[1] = {3, 1, 4};
  // clear drops the contents but keeps the room for three entries.
  r.foundWords[1].clear();
  const Bytes bytes = encode(r);
  // List 17 (indexSolvedWords[1]) names item array 45 with _size 0; the array
  // keeps three entries.
  StreamBuilder list;
  // 17 is 9 + 7 * 1 + 1, for array 1 and slot 1. Item array 44 belongs to the lists without
  // capacity, so this list gets 45.
  list.classWithId(17, 9).reference(45).int32(0).int32(0);
  StreamBuilder items;
  // The former 3, 1, 4 must not be written; entries past _size come out as 0.
  items.intArray(45, {0, 0, 0});
  auto contains = [&](const Bytes& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
  };
  EXPECT_TRUE(contains(list.bytes()));
  EXPECT_TRUE(contains(items.bytes()));
}

TEST(NrbfWriterTest, LongStringsHaveLongerLengthPrefixes) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // A prefix byte holds seven bits, lowest first, with the top bit set while more follow. 140 is
  // 12 + 128, so 0x0C becomes 0x8C and 0x01 follows. 127 is the last length with one byte, 16384
  // the first with three.
  const Case cases[] = {
      {127, {0x7F}}, {128, {0x80, 0x01}}, {140, {0x8C, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ProgressRecord r;
    r.decoySlices[2] = {std::string(c.length, 'a')};
    const Bytes bytes = encode(r);
    StreamBuilder object;
    // Item arrays take 44 for the integers, 45 for the empty lists and 46 for this one, which
    // leaves 47 for the string.
    object.record(nrbf::RecordType::BinaryObjectString).int32(47);
    Bytes expected = object.bytes();
    expected.insert(expected.end(), c.prefix.begin(), c.prefix.end());
    expected.insert(expected.end(), c.length, 'a');
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()),
              bytes.end());
  }
}

TEST(NrbfWriterTest, WrittenRecordsReadBackWithTheSameContents) {
  for (const ProgressRecord& r : {persistence_samples::fresh(), persistence_samples::midGame(),
                                  persistence_samples::emptied(), persistence_samples::later()}) {
    const StoredProgress data(r);
    auto first = NrbfReader::decode(NrbfWriter::encode(data));
    ASSERT_TRUE(first.record) << first.reason;
    EXPECT_EQ(*first.record, data);
    // Encoding what the reader returned shows that a decoded record can be written again without
    // loss.
    auto second = NrbfReader::decode(NrbfWriter::encode(*first.record));
    ASSERT_TRUE(second.record) << second.reason;
    EXPECT_EQ(*second.record, data);
  }
}

}  // namespace
