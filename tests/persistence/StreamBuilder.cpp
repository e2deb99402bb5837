/*
 * Appends records to one growing byte vector, in the order of the calls. Small writers for a byte,
 * an integer and a string carry the record methods above them, which put down the type byte first
 * and the fields after it. The public writers return the builder, so a stream reads as one chain
 * from header to end. Nothing here checks ids, lengths or order: after an array header or a class
 * record the caller must add as many entries or member values as were announced, and a test can
 * break that rule on purpose.
 */
#include "tests/persistence/StreamBuilder.h"

namespace persistence_samples {

using wordslice::nrbf::BinaryType;
using wordslice::nrbf::PrimitiveType;
using wordslice::nrbf::RecordType;

StreamBuilder& StreamBuilder::byte(std::uint8_t v) {
  bytes_.push_back(v);
  return *this;
}

// The shifts work on the unsigned value and put the lowest byte first, whatever the byte order of
// the host: 300 becomes 2C 01 00 00, and -1 becomes FF FF FF FF.
StreamBuilder& StreamBuilder::int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8)
    bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
  return *this;
}

// The length counts bytes, not characters, so a Cyrillic letter in UTF-8 counts as two. It goes
// out seven bits at a time, lowest first, with the top bit telling that another byte follows: 300
// gives AC 02, since the cast cuts 300 | 0x80 to AC and 300 >> 7 is 2. An empty string is a single
// zero byte.
StreamBuilder& StreamBuilder::string(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  while (n >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  return *this;
}

StreamBuilder& StreamBuilder::record(RecordType t) { return byte(static_cast<std::uint8_t>(t)); }

// After the root id come the header id -1 and format version 1.0, as major and minor number.
StreamBuilder& StreamBuilder::header(std::int32_t rootId) {
  return record(RecordType::SerializedStreamHeader).int32(rootId).int32(-1).int32(1).int32(0);
}

StreamBuilder& StreamBuilder::library(std::int32_t id, std::string_view name) {
  return record(RecordType::BinaryLibrary).int32(id).string(name);
}

StreamBuilder& StreamBuilder::reference(std::int32_t id) {
  return record(RecordType::MemberReference).int32(id);
}

StreamBuilder& StreamBuilder::null() { return record(RecordType::ObjectNull); }

// The short form has one byte for the count, so 255 is the last that fits and 256 takes the form
// with four bytes. The count must not be negative, as it would take the short form and keep only
// its low byte.
StreamBuilder& StreamBuilder::nulls(std::int32_t count) {
  if (count < 256) {
    return record(RecordType::ObjectNullMultiple256).byte(static_cast<std::uint8_t>(count));
  }
  return record(RecordType::ObjectNullMultiple).int32(count);
}

StreamBuilder& StreamBuilder::stringObject(std::int32_t id, std::string_view text) {
  return record(RecordType::BinaryObjectString).int32(id).string(text);
}

// The length is taken from the list, so it agrees with the values here. These follow as bare
// integers, without a record type of their own.
StreamBuilder& StreamBuilder::intArray(std::int32_t id,
                                       std::initializer_list<std::int32_t> values) {
  record(RecordType::ArraySinglePrimitive)
      .int32(id)
      .int32(static_cast<std::int32_t>(values.size()));
  byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  for (std::int32_t v : values) int32(v);
  return *this;
}

// The length counts slots, not records: for a length of 4, one stringObject() and then nulls(3)
// fill the array.
StreamBuilder& StreamBuilder::stringArray(std::int32_t id, std::int32_t length) {
  return record(RecordType::ArraySingleString).int32(id).int32(length);
}

StreamBuilder& StreamBuilder::classArray(std::int32_t id, std::string_view elementClass,
                                         std::int32_t length) {
  // The 0 says a plain array and the 1 its number of dimensions, so one length follows and no
  // lower bounds.
  record(RecordType::BinaryArray).int32(id).byte(0).int32(1).int32(length);
  return byte(static_cast<std::uint8_t>(BinaryType::SystemClass)).string(elementClass);
}

// Member data is laid out in columns: all names, then all types, then the extra information. That
// is why the list is walked three times; a reader pairs the columns by position, so the passes
// must keep the same order.
void StreamBuilder::memberInfo(const std::vector<Member>& members) {
  int32(static_cast<std::int32_t>(members.size()));
  for (const Member& m : members) string(m.name);
  for (const Member& m : members) byte(static_cast<std::uint8_t>(m.type));
  // Types other than these add nothing, so a reader must know the type to know what to expect. The
  // integer list gives three extra bytes here, the string list two, because its StringArray has
  // none.
  for (const Member& m : members) {
    if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
      byte(static_cast<std::uint8_t>(m.primitive));
    } else if (m.type == BinaryType::SystemClass) {
      string(m.className);
    }
  }
}

StreamBuilder& StreamBuilder::classWithTypes(std::int32_t id, std::string_view name,
                                             const std::vector<Member>& members,
                                             std::int32_t libraryId) {
  record(RecordType::ClassWithMembersAndTypes).int32(id).string(name);
  memberInfo(members);
  // The library id comes after the member columns, not beside the class id, and should match one
  // written with library().
  return int32(libraryId);
}

StreamBuilder& StreamBuilder::systemClassWithTypes(std::int32_t id, std::string_view name,
                                                   const std::vector<Member>& members) {
  record(RecordType::SystemClassWithMembersAndTypes).int32(id).string(name);
  memberInfo(members);
  return *this;
}

// Takes names and types from the earlier class record whose object id is `metadataId`, so the
// values follow at once, in the member order of that record.
StreamBuilder& StreamBuilder::classWithId(std::int32_t id, std::int32_t metadataId) {
  return record(RecordType::ClassWithId).int32(id).int32(metadataId);
}

StreamBuilder& StreamBuilder::end() { return record(RecordType::MessageEnd); }

// This order is also the order in which the values must be written after the class record.
std::vector<StreamBuilder::Member> StreamBuilder::intListMembers() {
  return {{"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, ""},
          {"_size", BinaryType::Primitive, PrimitiveType::Int32, ""},
          {"_version", BinaryType::Primitive, PrimitiveType::Int32, ""}};
}

std::vector<StreamBuilder::Member> StreamBuilder::stringListMembers() {
  // Null only fills the field here: memberInfo() writes no primitive type for a StringArray.
  return {{"_items", BinaryType::StringArray, PrimitiveType::Null, ""},
          {"_size", BinaryType::Primitive, PrimitiveType::Int32, ""},
          {"_version", BinaryType::Primitive, PrimitiveType::Int32, ""}};
}

// Builds a new list on each call, so a test can reorder or rename members in its own copy. The
// four integer lists share one class name, and the strings have another.
std::vector<StreamBuilder::Member> StreamBuilder::rootMembers() {
  using wordslice::nrbf::kIntListArrayClass;
  using wordslice::nrbf::kStringListArrayClass;
  const std::string ints(kIntListArrayClass);
  return {{"progress_ended_levels", BinaryType::PrimitiveArray, PrimitiveType::Int32, ""},
          {"indexTakeHintSmall", BinaryType::SystemClass, PrimitiveType::Null, ints},
          {"indexSolvedWords", BinaryType::SystemClass, PrimitiveType::Null, ints},
          {"indexTakeHint", BinaryType::SystemClass, PrimitiveType::Null, ints},
          {"iTHS", BinaryType::SystemClass, PrimitiveType::Null, ints},
          {"falseName", BinaryType::SystemClass, PrimitiveType::Null,
           std::string(kStringListArrayClass)},
          {"languageCount", BinaryType::Primitive, PrimitiveType::Int32, ""},
          {"sizeTiles", BinaryType::Primitive, PrimitiveType::Int32, ""},
          {"sound", BinaryType::Primitive, PrimitiveType::Boolean, ""},
          {"rate", BinaryType::Primitive, PrimitiveType::Boolean, ""},
          {"coins", BinaryType::Primitive, PrimitiveType::Int32, ""}};
}

}  // namespace persistence_samples
