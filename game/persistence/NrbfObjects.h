#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/persistence/NrbfFormat.h"

namespace wordslice::nrbf {

// A member or array entry as it appears in the stream.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Null;  // of a primitive
  // A primitive's value (integers and Booleans), the id a reference names, or
  // for a null in an array the number of entries it covers.
  std::int64_t bits = 0;
};

// Class name and members of a class record, shared by the ClassWithId records
// that refer to it. Texts are views into the stream's bytes. The members'
// names, binary types and primitive types live in ObjectGraph::memberNames,
// memberTypes and memberPrimitives, `members` of them from `first`.
struct ClassLayout {
  std::string_view name;
  std::uint32_t first = 0;
  std::uint32_t members = 0;
  bool typed = false;  // false for records without member types
};

struct Object {
  enum class Kind : std::uint8_t { Class, PrimitiveArray, ElementArray, String };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  PrimitiveType elementType = PrimitiveType::Null;  // of a primitive array
  std::uint32_t layout = 0;                         // of a class
  std::int32_t length = 0;                          // of an array
  // Members and array entries live in ObjectGraph::values, the integers of an
  // Int32 array in ObjectGraph::ints: `count` of them from `first`.
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::string_view text;  // of a string
};

// Every object of a stream, found by id once parsing is done: ids from 1 to
// the stream's size (all that a writer numbering from 1 uses) through a table
// indexed by id, any others through a sorted list.
struct ObjectGraph {
  std::int32_t rootId = 0;
  std::vector<ClassLayout> layouts;
  std::vector<std::string_view> memberNames;
  std::vector<BinaryType> memberTypes;
  std::vector<PrimitiveType> memberPrimitives;
  std::vector<Object> objects;
  std::vector<Value> values;
  std::vector<std::int32_t> ints;
  std::vector<std::uint32_t> byDenseId;                            // object index + 1, or 0
  std::vector<std::pair<std::int32_t, std::uint32_t>> bySparseId;  // sorted by id

  const Object* find(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < byDenseId.size()) {
      const std::uint32_t slot = byDenseId[static_cast<std::size_t>(id)];
      return slot == 0 ? nullptr : &objects[slot - 1];
    }
    return findSparse(id);
  }

  const Object* findSparse(std::int32_t id) const;

  // Empties every table, keeping its memory for the next stream.
  void clear();
  // The memory the tables hold, and how much of it a reused graph keeps.
  std::size_t footprint() const;
  static constexpr std::size_t kKeptBytes = std::size_t{256} * 1024;
};

}  // namespace wordslice::nrbf
