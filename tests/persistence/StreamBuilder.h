#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/NrbfFormat.h"

namespace persistence_samples {

// Writes MS-NRBF records by hand, for streams our own writer never makes:
// other orders, other ids, other class names, and damaged ones.
class StreamBuilder {
 public:
  struct Member {
    std::string name;
    wordslice::nrbf::BinaryType type;
    wordslice::nrbf::PrimitiveType primitive = wordslice::nrbf::PrimitiveType::Null;
    std::string className{};  // for SystemClass members
  };

  StreamBuilder& byte(std::uint8_t v);
  StreamBuilder& int32(std::int32_t v);
  StreamBuilder& string(std::string_view s);  // length-prefixed
  StreamBuilder& record(wordslice::nrbf::RecordType t);

  StreamBuilder& header(std::int32_t rootId);
  StreamBuilder& library(std::int32_t id, std::string_view name);
  StreamBuilder& reference(std::int32_t id);
  StreamBuilder& null();
  StreamBuilder& nulls(std::int32_t count);  // ObjectNullMultiple256 or ObjectNullMultiple
  StreamBuilder& stringObject(std::int32_t id, std::string_view text);
  StreamBuilder& intArray(std::int32_t id, std::initializer_list<std::int32_t> values);
  // Array headers; their entries follow as records.
  StreamBuilder& stringArray(std::int32_t id, std::int32_t length);
  StreamBuilder& classArray(std::int32_t id, std::string_view elementClass, std::int32_t length);
  // A class record with member types; its values follow.
  StreamBuilder& classWithTypes(std::int32_t id, std::string_view name,
                                const std::vector<Member>& members, std::int32_t libraryId);
  StreamBuilder& systemClassWithTypes(std::int32_t id, std::string_view name,
                                      const std::vector<Member>& members);
  StreamBuilder& classWithId(std::int32_t id, std::int32_t metadataId);
  StreamBuilder& end();

  // The members of a list of integers or of strings, and of the root.
  static std::vector<Member> intListMembers();
  static std::vector<Member> stringListMembers();
  static std::vector<Member> rootMembers();

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void memberInfo(const std::vector<Member>& members);
  std::vector<std::uint8_t> bytes_;
};

}  // namespace persistence_samples
