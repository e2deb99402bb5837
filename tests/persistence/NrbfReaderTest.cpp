/*
 * Feeds hand-built byte streams to the NRBF reader and checks which give a record, which hold a
 * root of another class and which are refused for the right reason. The base stream is a map from
 * a sortable key to a function that appends bytes to a StreamBuilder. A case overrides or adds
 * entries by key, build runs them in key order, and the bytes go to NrbfReader::decode. The
 * readable variants are compared with tinyRecord, so that function and tinyGraph must change
 * together. Later tests cut a written file at each length, feed noise and blow up one list by
 * repeated references.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"
#include "tests/persistence/SampleRecords.h"
#include "tests/persistence/StreamBuilder.h"

namespace {

using persistence_samples::StreamBuilder;
using wordslice::StoredProgress;
using wordslice::nrbf::NrbfReader;
using wordslice::nrbf::NrbfReadResult;
using Status = NrbfReadResult::Status;
using Bytes = std::vector<std::uint8_t>;
namespace nrbf = wordslice::nrbf;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

using Part = std::function<void(StreamBuilder&)>;

// A small stream of the record's graph laid out unlike our writer's: one
// array of lists stands for all four integer members and one list fills all
// its slots, references point forward, items hold stale entries past _size.
// Each part can be swapped for a damaged one.
// Ids: root 1, library 2, levels 3, arrays of lists 4 and 5, lists 6 and 7,
// their items 8 and 9, the string 10.
std::map<std::string, Part> tinyGraph() {
  // The leading letters of the keys set the order of the stream, because std::map iterates by key.
  // A new part needs a letter that sorts it into place.
  return {
      {"a header", [](StreamBuilder& s) { s.header(1); }},
      {"b library", [](StreamBuilder& s) { s.library(2, "Some.Game.Assembly"); }},
      {"c root",
       [](StreamBuilder& s) {
         // The last argument is the id of the library the class belongs to, which is why the
         // library part comes earlier. The values of the root follow in the next part without a
         // record header of their own.
         s.classWithTypes(1, "SavesValuesData", StreamBuilder::rootMembers(), 2);
       }},
      {"d root values",
       [](StreamBuilder& s) {
         // Six references in member order: the levels, the four integer members sharing array 4,
         // and the string lists. Then come chosenLanguage 2, tileSize 1, sound true, rated false
         // and coins 77, as tinyRecord expects them.
         s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
         s.int32(2).int32(1).byte(1).byte(0).int32(77);
       }},
      {"e levels",
       [](StreamBuilder& s) {
         s.intArray(3, {1, 2, 3, 4, 5, 6, 7});
       }},
      {"f int lists",
       [](StreamBuilder& s) {
         s.classArray(4, "IntList", 7);
         // List 6 ends up serving 4 * 7 = 28 lists of the record, as array 4 is itself named four
         // times.
         for (int i = 0; i < 7; ++i) s.reference(6);
       }},
      {"g string lists",
       [](StreamBuilder& s) {
         s.classArray(5, "StringList", 7);
         for (int i = 0; i < 7; ++i) s.reference(7);
       }},
      {"h int list",
       [](StreamBuilder& s) {
         s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
         // Item array 8, _size 2, then a value that does not reach the record: other cases write 0
         // there and expect the same result.
         s.reference(8).int32(2).int32(5);
       }},
      {"i string list",
       [](StreamBuilder& s) {
         s.systemClassWithTypes(7, "StringList", StreamBuilder::stringListMembers());
         // With _size 1 only the first of the three slots counts, so the nulls after it are spare
         // room and no error.
         s.reference(9).int32(1).int32(5);
       }},
      {"j int items",
       [](StreamBuilder& s) {
         // Only 5 and 9 lie within _size 2; 99 must not turn up in the record.
         s.intArray(8, {5, 9, 99});
       }},
      {"k string items",
       [](StreamBuilder& s) { s.stringArray(9, 3).stringObject(10, "ab").nulls(2); }},
      {"l end", [](StreamBuilder& s) { s.end(); }},
  };
}

// Runs the parts against one builder. A part that writes nothing drops its bytes while the ids
// used by the other parts stay as they are.
Bytes build(const std::map<std::string, Part>& parts) {
  StreamBuilder s;
  for (const auto& [name, part] : parts) part(s);
  return s.bytes();
}

// Written out by hand and not derived from the graph, so that a change to either one shows up as a
// failure.
StoredProgress tinyRecord() {
  StoredProgress r;
  r.finishedLevels = {1, 2, 3, 4, 5, 6, 7};
  for (int lang = 0; lang < 7; ++lang) {
    r.sliceHintWords[lang] = r.foundWords[lang] = r.wordHintWords[lang] =
        r.sliceHintDepths[lang] = {5, 9};
    r.decoySlices[lang] = {"ab"};
  }
  r.chosenLanguage = 2;
  r.tileSize = 1;
  r.sound = true;
  r.rated = false;
  r.coins = 77;
  return r;
}

// Swaps the description of one member and keeps its place, since values in the stream are matched
// to members by position. A name that matches nothing leaves the list as it was, so the name must
// be one from rootMembers.
std::vector<StreamBuilder::Member> rootMembersWith(const std::string& name,
                                                   const StreamBuilder::Member& replacement) {
  auto members = StreamBuilder::rootMembers();
  for (auto& m : members) {
    if (m.name == name) m = replacement;
  }
  return members;
}

// Each case changes the layout but not the meaning, so one expected record serves the whole table.
// The empty change list tests tinyGraph itself.
TEST(NrbfReaderTest, ReadsStreamsOfOtherWriters) {
  struct Case {
    const char* name;
    std::map<std::string, Part> changes;
  };
  const Case cases[] = {
      {"forward references, shared lists, stale items", {}},
      {"objects before the root, ids out of order and with gaps",
       {{"a header", [](StreamBuilder& s) { s.header(1); }},
        {"e levels",
         [](StreamBuilder& s) {
           // Everything the root needs comes first, the root last.
           s.intArray(3, {1, 2, 3, 4, 5, 6, 7});
           // Ids 9000 and 700 stand in for 9 and 7, so an id has to be looked up and cannot serve
           // as a position. The whole graph sits in this one part because key order is fixed; the
           // parts it replaces are emptied below.
           s.stringArray(9000, 3).stringObject(10, "ab").nulls(2);
           s.intArray(8, {5, 9, 99});
           s.systemClassWithTypes(700, "StringList", StreamBuilder::stringListMembers());
           s.reference(9000).int32(1).int32(0);
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           s.reference(8).int32(2).int32(0);
           s.classArray(4, "IntList", 7);
           for (int i = 0; i < 7; ++i) s.reference(6);
           s.classArray(5, "StringList", 7);
           for (int i = 0; i < 7; ++i) s.reference(700);
           // The library still has to precede the root, whose class record names it by id 2. Its
           // name differs from the one in tinyGraph, which must not matter.
           s.library(2, "Other");
           s.classWithTypes(1, "SavesValuesData", StreamBuilder::rootMembers(), 2);
           s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
           s.int32(2).int32(1).byte(1).byte(0).int32(77);
         }},
        {"b library", [](StreamBuilder&) {}},
        {"c root", [](StreamBuilder&) {}},
        {"d root values", [](StreamBuilder&) {}},
        {"f int lists", [](StreamBuilder&) {}},
        {"g string lists", [](StreamBuilder&) {}},
        {"h int list", [](StreamBuilder&) {}},
        {"i string list", [](StreamBuilder&) {}},
        {"j int items", [](StreamBuilder&) {}},
        {"k string items", [](StreamBuilder&) {}}}},
      {"a list written inside its array, then named by id",
       {{"f int lists",
         [](StreamBuilder& s) {
           // Slot 0 holds list 60 itself and the other six slots name it, 1 + 6 = 7; the library
           // record in between takes no slot. List 6 is dropped, as nothing refers to it here.
           s.classArray(4, "IntList", 7);
           s.library(50, "Between");  // libraries may come before any record
           s.systemClassWithTypes(60, "IntList", StreamBuilder::intListMembers());
           s.reference(8).int32(2).int32(0);
           for (int i = 1; i < 7; ++i) s.reference(60);
         }},
        {"h int list", [](StreamBuilder&) {}}}},
      {"strings named by reference from another array, lists by ClassWithId",
       {{"g string lists",
         [](StreamBuilder& s) {
           // Slot 0 names list 7, slots 1 to 6 name lists 21 to 26 from the next part.
           s.classArray(5, "StringList", 7);
           for (int i = 0; i < 7; ++i) s.reference(i == 0 ? 7 : 20 + i);
         }},
        {"i string list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(7, "StringList", StreamBuilder::stringListMembers());
           s.reference(9).int32(1).int32(5);
           // These lists borrow their member layout from list 7, so list 7 has to be written
           // first. They share item array 30, whose single entry names string 10, defined in a
           // later part.
           for (int i = 1; i < 7; ++i) s.classWithId(20 + i, 7).reference(30).int32(1).int32(0);
           s.stringArray(30, 1).reference(10);
         }}}},
      {"an integer member given as a typed primitive",
       {{"c root",
         [](StreamBuilder& s) {
           // A member declared as Object has no primitive type in the class description, so its
           // value must bring one along: below, 77 comes in a record with a type byte in front.
           auto members = rootMembersWith("coins", {"coins", BinaryType::Object});
           s.classWithTypes(1, "SavesValuesData", members, 2);
         }},
        {"d root values",
         [](StreamBuilder& s) {
           s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
           s.int32(2).int32(1).byte(1).byte(0);
           s.record(RecordType::MemberPrimitiveTyped).byte(8).int32(77);
         }}}},
      {"bytes after the end of the message",
       {{"m trailing", [](StreamBuilder& s) { s.int32(0); }}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = tinyGraph();
    // Assignment replaces the part with the same key or adds a new one. The key "m trailing" sorts
    // after "l end", so its four bytes follow the end record and must be ignored.
    for (const auto& [name, part] : c.changes) parts[name] = part;
    const NrbfReadResult result = NrbfReader::decode(build(parts));
    // This has to be an ASSERT, because the next line dereferences result.record, which can be
    // empty when the status is another one.
    ASSERT_EQ(result.status, Status::Record) << result.reason;
    EXPECT_EQ(*result.record, tinyRecord());
  }
}

// A well-formed stream with the wrong root gets a status of its own, so that a caller can tell it
// from a damaged one.
TEST(NrbfReaderTest, RootOfAnotherClassIsNoRecord) {
  auto parts = tinyGraph();
  parts["c root"] = [](StreamBuilder& s) {
    // The expected class name is a prefix of this one, so it takes a comparison of the full name
    // to turn it away.
    s.classWithTypes(1, "SavesValuesDataV2", StreamBuilder::rootMembers(), 2);
  };
  EXPECT_EQ(NrbfReader::decode(build(parts)).status, Status::OtherClass);
  parts = tinyGraph();
  // Object 10 exists but is no class instance, and that counts as another class. A root id that is
  // absent is Malformed instead, as the table of damaged streams shows.
  parts["a header"] = [](StreamBuilder& s) { s.header(10); };  // the string "ab"
  EXPECT_EQ(NrbfReader::decode(build(parts)).status, Status::OtherClass);
}

// Each case breaks one thing and keeps the bytes around it consistent, so that the reader gets as
// far as the intended check. The reason is compared too, or a case could pass because of some
// other error.
TEST(NrbfReaderTest, DamagedStreamsAreNoRecord) {
  struct Case {
    const char* name;
    std::map<std::string, Part> changes;
    const char* reason;  // part of the reason given
  };
  const Part none = [](StreamBuilder&) {};
  // The usual root values with a null in place of the reference to array 3, which stays in the
  // stream with nothing naming it.
  const auto nullForLevels = [](StreamBuilder& s) {
    s.null().reference(4).reference(4).reference(4).reference(4).reference(5);
    s.int32(2).int32(1).byte(1).byte(0).int32(77);
  };
  const Case cases[] = {
      {"not a stream", {{"a header", [](StreamBuilder& s) { s.byte(0x42); }}}, "no stream header"},
      {"another version",
       {{"a header",
         [](StreamBuilder& s) {
           // The integers are root id, header id, major version and minor version. The format
           // defines major version 1, so 2 is refused.
           s.record(RecordType::SerializedStreamHeader).int32(1).int32(-1).int32(2).int32(0);
         }}},
       "version"},
      {"the root is not there", {{"a header", [](StreamBuilder& s) { s.header(42); }}}, "root"},
      {"unknown record type",
       {{"l end", [](StreamBuilder& s) { s.byte(0x7F); }}},
       "record type 127"},
      {"a method call", {{"l end", [](StreamBuilder& s) { s.byte(21); }}}, "record type 21"},
      {"no end", {{"l end", [](StreamBuilder&) {}}}, "cut short"},
      {"missing member",
       {{"c root",
         [](StreamBuilder& s) {
           auto members = StreamBuilder::rootMembers();
           // coins is the last member, so leaving out both its description and its value keeps the
           // remaining values aligned.
           members.pop_back();
           s.classWithTypes(1, "SavesValuesData", members, 2);
           s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
           s.int32(2).int32(1).byte(1).byte(0);
         }},
        {"d root values", none}},
       "coins: the member coins is missing"},
      {"an Int64 where an Int32 belongs",
       {{"c root",
         [](StreamBuilder& s) {
           auto members = rootMembersWith(
               "languageCount", {"languageCount", BinaryType::Primitive, PrimitiveType::Int64});
           s.classWithTypes(1, "SavesValuesData", members, 2);
           s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
           // The pair 2, 0 is the Int64 value 2 with its low half first. A value of eight bytes
           // shifts the ones after it, which is why the root values are written here and the usual
           // part is emptied.
           s.int32(2).int32(0).int32(1).byte(1).byte(0).int32(77);
         }},
        {"d root values", none}},
       "languageCount: not a 32-bit integer"},
      {"an Int32 where a Boolean belongs",
       {{"c root",
         [](StreamBuilder& s) {
           auto members =
               rootMembersWith("sound", {"sound", BinaryType::Primitive, PrimitiveType::Int32});
           s.classWithTypes(1, "SavesValuesData", members, 2);
           s.reference(3).reference(4).reference(4).reference(4).reference(4).reference(5);
           // sound takes four bytes here. Its value 1 would pass for true, so it is the declared
           // type that must be refused.
           s.int32(2).int32(1).int32(1).byte(0).int32(77);
         }},
        {"d root values", none}},
       "sound: not a Boolean"},
      {"a null where an array belongs",
       {{"d root values", nullForLevels}},
       "progress_ended_levels: a null"},
      {"six levels",
       {{"e levels",
         [](StreamBuilder& s) {
           // The declared length and the entries agree, so only the count of six is wrong.
           s.intArray(3, {1, 2, 3, 4, 5, 6});
         }}},
       "seven 32-bit integers"},
      {"a null where a list belongs",
       {{"f int lists",
         [](StreamBuilder& s) {
           s.classArray(4, "IntList", 7);
           // Six lists and a null fill the seven slots; the array is complete and just the null is
           // out of place.
           for (int i = 0; i < 6; ++i) s.reference(6);
           s.null();
         }}},
       "a null where a list belongs"},
      {"six lists",
       {{"g string lists",
         [](StreamBuilder& s) {
           s.classArray(5, "StringList", 6);
           for (int i = 0; i < 6; ++i) s.reference(7);
         }}},
       "seven lists"},
      {"a reference to nothing",
       {{"h int list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           // No object has id 99. As references may point forward, this is certain only once the
           // rest of the stream has been read.
           s.reference(99).int32(2).int32(0);
         }}},
       "not in the stream"},
      {"an array of lists that holds itself",
       {{"f int lists",
         [](StreamBuilder& s) {
           s.classArray(4, "IntList", 7);
           // A cycle of one. A slot must name a list, so the kind of the target is enough to
           // refuse it without following the loop.
           for (int i = 0; i < 7; ++i) s.reference(4);
         }}},
       "wrong kind"},
      {"a list that is its own items",
       {{"h int list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           // The same cycle one level down: _items names the list itself instead of an array.
           s.reference(6).int32(2).int32(0);
         }}},
       "wrong kind"},
      {"integers where strings belong",
       {{"i string list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(7, "StringList", StreamBuilder::stringListMembers());
           // Array 8 exists and is long enough for _size 1, but it holds integers.
           s.reference(8).int32(1).int32(0);
         }}},
       "wrong kind"},
      {"a null items array",
       {{"h int list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           s.null().int32(2).int32(0);
         }}},
       "a null where an object belongs"},
      {"_size beyond the items",
       {{"h int list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           // Array 8 has three entries, so 3 is the largest _size it allows and 4 is the first one
           // too many.
           s.reference(8).int32(4).int32(0);
         }}},
       "larger than its _items"},
      {"a negative _size",
       {{"h int list",
         [](StreamBuilder& s) {
           s.systemClassWithTypes(6, "IntList", StreamBuilder::intListMembers());
           // Taken as unsigned, -1 would be a huge count, so it is refused with a reason of its
           // own.
           s.reference(8).int32(-1).int32(0);
         }}},
       "not a count"},
      {"a null inside a list of strings",
       {{"k string items",
         [](StreamBuilder& s) { s.stringArray(9, 3).null().stringObject(10, "ab").null(); }}},
       "a null in a list of strings"},
      {"a duplicate object id",
       {{"k string items",
         [](StreamBuilder& s) { s.stringArray(9, 3).stringObject(6, "ab").nulls(2); }}},
       "id given twice"},
      {"a null run longer than the slots left",
       {{"k string items",
         [](StreamBuilder& s) { s.stringArray(9, 3).stringObject(10, "ab").nulls(3); }}},
       "longer than the entries left"},
      {"an empty null run",
       {{"k string items",
         [](StreamBuilder& s) { s.stringArray(9, 3).stringObject(10, "ab").nulls(0).nulls(2); }}},
       "longer than the entries left"},
      {"a null run outside an array",
       {{"d root values",
         [](StreamBuilder& s) {
           // A run of four nulls would exactly cover the integer members, 1 + 4 + 1 = 6. The count
           // fits but the place does not, since runs may stand only for array entries.
           s.reference(3).nulls(4).reference(5);
           s.int32(2).int32(1).byte(1).byte(0).int32(77);
         }}},
       "outside an array"},
      {"a string longer than the bytes left",
       {{"k string items",
         [](StreamBuilder& s) {
           // The string claims 100 bytes, while only one letter and the end record are left.
           s.stringArray(9, 3).record(RecordType::BinaryObjectString).int32(10).byte(100).byte('a');
         }}},
       "past the end"},
      {"a length prefix past 31 bits",
       {{"k string items",
         [](StreamBuilder& s) {
           s.stringArray(9, 3).record(RecordType::BinaryObjectString).int32(10);
           // Each byte gives seven bits, lowest first: four times 7 bits and 4 more from 0x0F make
           // 32 set bits, or 4294967295. In a signed 32-bit length that would turn into -1.
           for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) s.byte(b);
         }}},
       "past the end"},
      {"an array longer than the bytes left",
       {{"j int items",
         [](StreamBuilder& s) {
           // The length has to be held against the bytes left before room for 2147483647 entries
           // is set aside.
           s.record(RecordType::ArraySinglePrimitive).int32(8).int32(0x7FFFFFFF).byte(8);
         }}},
       "longer than the bytes"},
      {"more members than bytes",
       {{"c root",
         [](StreamBuilder& s) {
           s.record(RecordType::ClassWithMembersAndTypes).int32(1).string("SavesValuesData");
           // A count of 1073741824 members must be refused as such, before names are read or room
           // is made for them.
           s.int32(0x40000000);
         }}},
       "count larger than the bytes"},
      {"a class described nowhere",
       {{"h int list",
         [](StreamBuilder& s) { s.classWithId(6, 77).reference(8).int32(2).int32(0); }}},
       "not yet described"},
      {"a library the stream does not name", {{"b library", [](StreamBuilder&) {}}}, "library"},
      {"an object id of 0",
       {{"j int items",
         [](StreamBuilder& s) {
           // This gives array 8 the id 0. List 6 still refers to 8, yet the expected reason is the
           // id, so it has to be noticed before that reference is followed.
           s.intArray(0, {5, 9, 99});
         }}},
       "id of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = tinyGraph();
    for (const auto& [name, part] : c.changes) parts[name] = part;
    const NrbfReadResult result = NrbfReader::decode(build(parts));
    EXPECT_EQ(result.status, Status::Malformed);
    EXPECT_FALSE(result.record);
    // A fragment of the reason is enough to match, so the wording around it may change; on failure
    // the full reason is printed.
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
  }
}

TEST(NrbfReaderTest, EveryCutOfAFileIsNoRecord) {
  const Bytes whole =
      wordslice::nrbf::NrbfWriter::encode(StoredProgress(persistence_samples::midGame()));
  // Runs from empty input to one byte short of the whole. The longest cut lacks only the end
  // record and already holds the full data, yet it must be refused as well.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const NrbfReadResult result = NrbfReader::decode(std::span(whole.data(), n));
    ASSERT_EQ(result.status, Status::Malformed) << "cut at " << n;
  }
}

TEST(NrbfReaderTest, GarbageIsNoRecord) {
  // The seed is fixed and the C++ standard lays down the output of mt19937, so a failure can be
  // repeated.
  std::mt19937 random(2024);
  std::vector<Bytes> inputs = {Bytes(), Bytes(4096, 0), Bytes(4096, 0xFF)};
  for (std::size_t size : {1, 17, 300, 5000}) {
    Bytes noise(size);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    // Stored as it is and again with its first byte set, because plain noise seldom starts like a
    // header and would be turned away at once.
    inputs.push_back(noise);
    noise[0] = 0;  // a header byte, then noise
    inputs.push_back(noise);
  }
  for (const Bytes& input : inputs) {
    // OtherClass would be an acceptable answer too, so the check rules out only a record.
    EXPECT_NE(NrbfReader::decode(input).status, Status::Record);
  }
}

// One string referred to from every entry would make a record of a gigabyte;
// the reader refuses rather than allocating it.
TEST(NrbfReaderTest, RecordFarLargerThanTheFileIsRefused) {
  auto parts = tinyGraph();
  parts["i string list"] = [](StreamBuilder& s) {
    s.systemClassWithTypes(7, "StringList", StreamBuilder::stringListMembers());
    // 20000 entries of 50000 bytes are 1000000000 bytes for one list, and seven slots share that
    // list. The file itself stays near 150000 bytes: the text once, and 19999 references of five
    // bytes each.
    s.reference(9).int32(20000).int32(0);
  };
  parts["k string items"] = [](StreamBuilder& s) {
    s.stringArray(9, 20000).stringObject(10, std::string(50000, 'z'));
    // Starts at 1 because slot 0 holds the string itself.
    for (int i = 1; i < 20000; ++i) s.reference(10);
  };
  const NrbfReadResult result = NrbfReader::decode(build(parts));
  EXPECT_EQ(result.status, Status::Malformed);
  EXPECT_NE(result.reason.find("a record larger than"), std::string::npos) << result.reason;
}

}  // namespace
