/*
 * Turns a .NET binary serialization stream into an ObjectGraph without recursion: an object whose
 * members are still to come waits on a stack of frames. With no frame open, run() takes top-level
 * records; otherwise it reads one value at a time for the innermost frame. Values gather in one
 * scratch list shared by the open frames and move to the graph together once their frame is full.
 * References stay as ids and are not followed here. Duplicate ids and library ids are settled
 * after the end record, when the whole stream has been seen.
 */
#include "game/persistence/NrbfParser.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "game/persistence/ByteReader.h"

namespace wordslice::nrbf {
namespace {

// An object whose members or entries are still being read.
struct Frame {
  // An index, not a pointer, because the object table may move as it grows.
  std::uint32_t object = 0;
  std::int64_t slots = 0;
  // Counts slots, not values: a run of 8 nulls is one value in the scratch list but fills 8 slots.
  std::int64_t filled = 0;
  // Where this object's values start in the shared scratch list; what lies before belongs to the
  // frames around it.
  std::size_t scratchStart = 0;
  // Of a class with member types: where its members' types start.
  std::size_t memberTypes = 0;
  bool typed = false;
  bool elements = false;  // array entries (runs of nulls allowed) rather than members
};

// Code 4 has no entry in PrimitiveType, and Null and String (17 and 18) are refused as types of a
// bare value.
bool validPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

// Size of a fixed-size primitive, 0 for the variable-size ones.
std::size_t fixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    // Char and Decimal end up here, as do codes that are no primitive.
    default:
      return 0;
  }
}

// The parser's own tables, kept from one parse to the next on each thread so
// that reading a save file allocates nothing here; given back after a parse
// that made them large.
struct Work {
  std::vector<Frame> frames;
  std::vector<Value> scratch;
  std::vector<std::uint32_t> layoutByDenseId;  // layout index + 1, or 0
  std::map<std::int32_t, std::uint32_t> layoutBySparseId;
  std::vector<std::int32_t> libraries;
  std::vector<std::int32_t> usedLibraries;

  void clear() {
    frames.clear();
    scratch.clear();
    layoutByDenseId.clear();
    layoutBySparseId.clear();
    libraries.clear();
    usedLibraries.clear();
  }
  std::size_t footprint() const {
    return frames.capacity() * sizeof(Frame) + scratch.capacity() * sizeof(Value) +
           layoutByDenseId.capacity() * sizeof(std::uint32_t) +
           (libraries.capacity() + usedLibraries.capacity()) * sizeof(std::int32_t);
  }
};

class Parser {
 public:
  // The reserves are estimates, not limits: a stream of 2400 bytes gets room for 104 objects, 316
  // values and 158 integers, and the tables still grow beyond that.
  Parser(std::span<const std::uint8_t> bytes, ObjectGraph& graph, std::string& error, Work& work)
      : in_(bytes),
        g_(graph),
        error_(error),
        frames_(work.frames),
        scratch_(work.scratch),
        denseLimit_(bytes.size()),
        layoutByDenseId_(work.layoutByDenseId),
        layoutBySparseId_(work.layoutBySparseId),
        libraries_(work.libraries),
        usedLibraries_(work.usedLibraries) {
    // Room for a stream as our writer lays it out, so that a save file fills
    // each table without growing it: a value takes at least one byte, and an
    // object or a member at least five, mostly far more.
    const std::size_t n = bytes.size();
    g_.objects.reserve(n / 24 + 4);
    g_.values.reserve(n / 8 + 16);
    g_.ints.reserve(n / 16 + 8);
    scratch_.reserve(64);
    frames_.reserve(8);
  }

  bool run() {
    if (!header()) return false;
    while (true) {
      if (frames_.empty()) {
        RecordType t{};
        if (!recordType(t)) return false;
        // The end counts only while no object is open. Inside one, the same code reaches
        // beginObject() and fails there.
        if (t == RecordType::MessageEnd) break;
        if (t == RecordType::BinaryLibrary) {
          if (!library()) return false;
          continue;
        }
        std::int32_t id = 0;
        if (!beginObject(t, id)) return false;
        continue;
      }
      // Checked before the next read, so that when an inner object completes the last slot of the
      // one around it, both are closed in turn without taking another byte.
      if (frames_.back().filled == frames_.back().slots) {
        finishFrame();
        continue;
      }
      if (!nextValue()) return false;
    }
    return index() && librariesKnown();
  }

 private:
  // Returns false so that a check can end in `return fail(...)`. The offset is where reading
  // stands, after the bytes already taken.
  bool fail(std::string_view what) {
    error_ = std::string(what) + " at byte " + std::to_string(in_.offset());
    return false;
  }
  bool cutShort() { return fail("the stream is cut short"); }

  bool int32(std::int32_t& v) { return in_.readInt32(v) || cutShort(); }
  bool byte(std::uint8_t& v) { return in_.readByte(v) || cutShort(); }
  bool string(std::string_view& s) {
    return in_.readString(s) || fail("a string runs past the end of the stream");
  }

  bool recordType(RecordType& t) {
    std::uint8_t code = 0;
    if (!byte(code)) return false;
    t = static_cast<RecordType>(code);
    return true;
  }

  // A negative id is accepted and goes to the tables for sparse ids.
  bool objectId(std::int32_t& id) {
    if (!int32(id)) return false;
    return id != 0 || fail("an object id of 0");
  }

  // A count of entries that each take at least `minBytes` of what is left.
  bool count(std::int32_t& n, std::size_t minBytes) {
    if (!int32(n)) return false;
    if (n < 0) return fail("a negative count");
    // Dividing the bytes left instead of multiplying the count keeps the comparison from
    // overflowing; `minBytes` must not be 0.
    if (static_cast<std::size_t>(n) > in_.remaining() / minBytes) {
      return fail("a count larger than the bytes that remain");
    }
    return true;
  }

  bool header() {
    RecordType t{};
    if (!recordType(t)) return false;
    if (t != RecordType::SerializedStreamHeader) return fail("no stream header");
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    // The header id is read to get past it, and the root id is stored without a check that such an
    // object follows.
    if (!int32(g_.rootId) || !int32(headerId) || !int32(major) || !int32(minor)) return false;
    if (major != 1 || minor != 0) return fail("an unknown stream version");
    return true;
  }

  // Only notes the id; librariesKnown() looks for duplicates at the end.
  bool library() {
    std::int32_t id = 0;
    std::string_view name;
    if (!objectId(id) || !string(name)) return false;
    libraries_.push_back(id);
    return true;
  }

  // Reads the next record in a value position, passing over libraries.
  bool valueRecordType(RecordType& t) {
    // A library record may stand before a value but is none itself, so it must not fill a slot.
    while (true) {
      if (!recordType(t)) return false;
      if (t != RecordType::BinaryLibrary) return true;
      if (!library()) return false;
    }
  }

  bool nextValue() {
    // A reference, valid until an object read in place adds a frame.
    Frame& frame = frames_.back();
    if (frame.typed) {
      const std::size_t member = frame.memberTypes + static_cast<std::size_t>(frame.filled);
      // A primitive member of a typed class is written as a bare value with no record byte, so its
      // type has to come from the layout. Reading a record type here would take the value's first
      // byte for one.
      if (g_.memberTypes[member] == BinaryType::Primitive) {
        if (!primitive(g_.memberPrimitives[member], scratch_.emplace_back())) return false;
        ++frame.filled;
        return true;
      }
    }

    RecordType t{};
    if (!valueRecordType(t)) return false;
    switch (t) {
      case RecordType::MemberReference: {
        std::int32_t id = 0;
        if (!objectId(id)) return false;
        scratch_.push_back({Value::Kind::Reference, PrimitiveType::Null, id});
        ++frame.filled;
        return true;
      }
      case RecordType::ObjectNull:
        scratch_.push_back({Value::Kind::Null, PrimitiveType::Null, 1});
        ++frame.filled;
        return true;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // In a class each slot is a named member, so nulls come one at a time there.
        if (!frame.elements) return fail("a run of nulls outside an array");
        std::int32_t n = 0;
        if (t == RecordType::ObjectNullMultiple256) {
          std::uint8_t small = 0;
          if (!byte(small)) return false;
          n = small;
        } else if (!int32(n)) {
          return false;
        }
        // With 2 of 10 entries filled, a run may cover at most 8. It then adds one value with 8 in
        // its bits and moves `filled` to 10.
        if (n < 1 || n > frame.slots - frame.filled) {
          return fail("a run of nulls longer than the entries left");
        }
        scratch_.push_back({Value::Kind::Null, PrimitiveType::Null, n});
        frame.filled += n;
        return true;
      }
      case RecordType::MemberPrimitiveTyped: {
        std::uint8_t code = 0;
        if (!byte(code)) return false;
        if (!validPrimitive(code)) return fail("an unknown primitive type");
        if (!primitive(static_cast<PrimitiveType>(code), scratch_.emplace_back())) return false;
        ++frame.filled;
        return true;
      }
      default: {
        // An object written in place: the entry refers to it by its id.
        ++frame.filled;
        // The placeholder goes in first, so that it lies below the new frame's scratchStart and
        // stays with the outer object. It is found again by index, and its id is filled in once
        // beginObject() has read it.
        const std::size_t slot = scratch_.size();
        scratch_.push_back({Value::Kind::Reference, PrimitiveType::Null, 0});
        std::int32_t id = 0;
        if (!beginObject(t, id)) return false;
        scratch_[slot].bits = id;
        return true;
      }
    }
  }

  // Booleans and integers of one, four or eight bytes keep their value. The other types are
  // stepped over, which leaves their type and bits of 0.
  bool primitive(PrimitiveType t, Value& v) {
    v = {Value::Kind::Primitive, t, 0};
    if (t == PrimitiveType::Boolean || t == PrimitiveType::Byte || t == PrimitiveType::SByte) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      // The byte 0xFF becomes -1 as an SByte and 255 as a Byte.
      v.bits = t == PrimitiveType::SByte ? static_cast<std::int8_t>(b) : b;
      return true;
    }
    if (t == PrimitiveType::Int32 || t == PrimitiveType::UInt32) {
      std::int32_t i = 0;
      if (!int32(i)) return false;
      // Passing through uint32 keeps large values positive: 0xFFFFFFFF becomes 4294967295, not -1.
      v.bits =
          t == PrimitiveType::Int32 ? i : static_cast<std::int64_t>(static_cast<std::uint32_t>(i));
      return true;
    }
    if (t == PrimitiveType::Int64 || t == PrimitiveType::UInt64) {
      return in_.readInt64(v.bits) || cutShort();
    }
    if (t == PrimitiveType::Char) return utf8Char();
    // A Decimal is written as text with its length in front, so it is passed over as a string.
    if (t == PrimitiveType::Decimal) {
      std::string_view text;
      return string(text);
    }
    const std::size_t size = fixedSize(t);
    if (size == 0) return fail("a primitive of an unknown type");
    return in_.skip(size) || cutShort();
  }

  // The lead byte tells how many bytes follow: 0xE2 has two more. A continuation byte in the
  // lead's place (0x80 to 0xBF) is refused; those that follow are skipped without a look.
  bool utf8Char() {
    std::uint8_t lead = 0;
    if (!byte(lead)) return false;
    std::size_t more = 0;
    if (lead < 0x80) {
      more = 0;
    } else if (lead >= 0xC0 && lead < 0xE0) {
      more = 1;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      more = 2;
    } else if (lead >= 0xF0 && lead < 0xF8) {
      more = 3;
    } else {
      return fail("a character that is not UTF-8");
    }
    return in_.skip(more) || cutShort();
  }

  // Reads the start of an object and hands back its id for the entry that holds it. Strings and
  // primitive arrays are complete on return; classes and element arrays with slots to fill leave a
  // frame for run() to feed.
  bool beginObject(RecordType t, std::int32_t& id) {
    switch (t) {
      case RecordType::BinaryObjectString: {
        std::string_view text;
        if (!objectId(id) || !string(text)) return false;
        Object& o = addObject(Object::Kind::String, id);
        o.text = text;
        return true;
      }
      case RecordType::ClassWithId:
        return classWithId(id);
      case RecordType::SystemClassWithMembers:
        return classRecord(id, false, false);
      case RecordType::ClassWithMembers:
        return classRecord(id, false, true);
      case RecordType::SystemClassWithMembersAndTypes:
        return classRecord(id, true, false);
      case RecordType::ClassWithMembersAndTypes:
        return classRecord(id, true, true);
      case RecordType::BinaryArray:
        return binaryArray(id);
      case RecordType::ArraySinglePrimitive: {
        std::int32_t length = 0;
        std::uint8_t code = 0;
        if (!objectId(id) || !int32(length) || !byte(code)) return false;
        if (length < 0) return fail("a negative array length");
        if (!validPrimitive(code)) return fail("an array of an unknown primitive type");
        return primitiveArray(id, length, static_cast<PrimitiveType>(code));
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        std::int32_t length = 0;
        if (!objectId(id) || !int32(length)) return false;
        if (length < 0) return fail("a negative array length");
        return elementArray(id, length);
      }
      default:
        return fail("record type " + std::to_string(static_cast<int>(t)) +
                    " where an object belongs");
    }
  }

  bool classWithId(std::int32_t& id) {
    std::int32_t metadataId = 0;
    if (!objectId(id) || !int32(metadataId)) return false;
    // layoutOf() gives the index plus 1, so that 0 can mean none. A class can therefore be
    // referred to only after the record that describes it.
    const std::uint32_t layoutIndex = layoutOf(metadataId);
    if (layoutIndex == 0) return fail("a class record refers to a class not yet described");
    return beginClass(id, layoutIndex - 1);
  }

  // The class layout described with `id`, plus 1; 0 for none.
  std::uint32_t layoutOf(std::int32_t id) const {
    if (dense(id)) {
      const auto slot = static_cast<std::size_t>(id);
      return slot < layoutByDenseId_.size() ? layoutByDenseId_[slot] : 0;
    }
    auto it = layoutBySparseId_.find(id);
    return it == layoutBySparseId_.end() ? 0 : it->second + 1;
  }

  bool addLayout(std::int32_t id, std::uint32_t layoutIndex) {
    // Here too a second layout for the same id is refused, as emplace() does not replace an entry.
    if (!dense(id)) return layoutBySparseId_.emplace(id, layoutIndex).second;
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= layoutByDenseId_.size()) layoutByDenseId_.resize(slot + 1, 0);
    if (layoutByDenseId_[slot] != 0) return false;
    layoutByDenseId_[slot] = layoutIndex + 1;
    return true;
  }

  // Ids from 1 to the stream's size, which tables indexed by id hold.
  bool dense(std::int32_t id) const {
    // The limit keeps the dense tables in proportion to the stream: in one of 5000 bytes, an id of
    // 2000000000 goes to the sparse tables instead of forcing a huge resize.
    return id > 0 && static_cast<std::size_t>(id) <= denseLimit_;
  }

  // The four kinds of class record differ in two things: `typed` ones list their members' types,
  // and those with `ownLibrary` end with a library id. The description is stored under the id of
  // this first object, by which ClassWithId records find it.
  bool classRecord(std::int32_t& id, bool typed, bool ownLibrary) {
    std::string_view name;
    std::int32_t members = 0;
    if (!objectId(id) || !string(name) || !count(members, 1)) return false;
    ClassLayout layout;
    layout.name = name;
    // Names are appended in one table for the classes together, so the layout needs only its start
    // and count.
    layout.first = static_cast<std::uint32_t>(g_.memberNames.size());
    layout.members = static_cast<std::uint32_t>(members);
    layout.typed = typed;
    for (std::int32_t i = 0; i < members; ++i) {
      std::string_view member;
      if (!string(member)) return false;
      g_.memberNames.push_back(member);
    }
    if (typed && !memberTypes(layout)) return false;
    if (ownLibrary) {
      std::int32_t libraryId = 0;
      if (!int32(libraryId)) return false;
      usedLibraries_.push_back(libraryId);
    }
    const auto layoutIndex = static_cast<std::uint32_t>(g_.layouts.size());
    g_.layouts.push_back(layout);
    if (!addLayout(id, layoutIndex)) return fail("an object id given twice");
    return beginClass(id, layoutIndex);
  }

  bool memberTypes(const ClassLayout& layout) {
    const std::size_t n = layout.members;
    // Each type takes one byte, so this bounds the resizes below.
    if (in_.remaining() < n) return cutShort();
    // Sized from the layout's start, not by appending, to stay in step with memberNames. After an
    // untyped class of 3 members, a typed one of 2 starts at 3 and sizes the table to 5; the first
    // three slots are filler that nothing reads, as their class is not typed.
    g_.memberTypes.resize(layout.first + n);
    g_.memberPrimitives.resize(layout.first + n, PrimitiveType::Null);
    for (std::size_t i = layout.first; i < layout.first + n; ++i) {
      std::uint8_t code = 0;
      if (!byte(code)) return false;
      if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        return fail("an unknown member type");
      }
      g_.memberTypes[i] = static_cast<BinaryType>(code);
    }
    // A second pass, because the stream gives the type codes of all members first and their
    // additional details after them.
    for (std::size_t i = layout.first; i < layout.first + n; ++i) {
      std::uint8_t code = 0;
      if (!additionalInfo(g_.memberTypes[i], code, "a member of an unknown primitive type")) {
        return false;
      }
      if (hasPrimitiveCode(g_.memberTypes[i]))
        g_.memberPrimitives[i] = static_cast<PrimitiveType>(code);
    }
    return true;
  }

  static bool hasPrimitiveCode(BinaryType type) {
    return type == BinaryType::Primitive || type == BinaryType::PrimitiveArray;
  }

  // What follows a member's or an array element's binary type: the primitive
  // type's code, or the class's name (and its library).
  bool additionalInfo(BinaryType type, std::uint8_t& primitiveCode,
                      std::string_view unknownPrimitive) {
    std::string_view className;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!byte(primitiveCode)) return false;
        if (!validPrimitive(primitiveCode)) return fail(unknownPrimitive);
        return true;
      // Class names are read only to reach what follows them, and are not kept.
      case BinaryType::SystemClass:
        return string(className);
      case BinaryType::Class: {
        std::int32_t libraryId = 0;
        if (!string(className) || !int32(libraryId)) return false;
        usedLibraries_.push_back(libraryId);
        return true;
      }
      // String, Object, ObjectArray and StringArray have nothing more to read.
      default:
        return true;
    }
  }

  bool beginClass(std::int32_t id, std::uint32_t layoutIndex) {
    Object& o = addObject(Object::Kind::Class, id);
    o.layout = layoutIndex;
    const ClassLayout& layout = g_.layouts[layoutIndex];
    if (!beginFrame(static_cast<std::int64_t>(layout.members), false)) return false;
    // A class without members gets no frame, so frames_.back() would be the object around it, or
    // nothing at all.
    if (layout.members != 0 && layout.typed) {
      frames_.back().typed = true;
      frames_.back().memberTypes = layout.first;
    }
    return true;
  }

  bool binaryArray(std::int32_t& id) {
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    std::int32_t length = 0;
    if (!objectId(id) || !byte(arrayType) || !int32(rank)) return false;
    const auto kind = static_cast<BinaryArrayType>(arrayType);
    if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      return fail("an unknown kind of array");
    }
    // Only one length is read below, so further dimensions would throw the reading out of step.
    if (rank != 1) return fail("an array of more than one dimension");
    if (!int32(length)) return false;
    if (length < 0) return fail("a negative array length");
    if (kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset ||
        kind == BinaryArrayType::RectangularOffset) {
      // The lower bound is read to stay in step and then dropped.
      std::int32_t lowerBound = 0;
      if (!int32(lowerBound)) return false;
    }
    std::uint8_t typeCode = 0;
    if (!byte(typeCode)) return false;
    if (typeCode > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      return fail("an unknown element type");
    }
    const auto type = static_cast<BinaryType>(typeCode);
    std::uint8_t primitiveCode = 0;
    if (!additionalInfo(type, primitiveCode, "an array of an unknown primitive type")) return false;
    // Primitive elements are packed without record bytes, as in ArraySinglePrimitive; elements of
    // other types come as records and need a frame.
    if (type == BinaryType::Primitive) {
      return primitiveArray(id, length, static_cast<PrimitiveType>(primitiveCode));
    }
    return elementArray(id, length);
  }

  bool primitiveArray(std::int32_t id, std::int32_t length, PrimitiveType type) {
    const auto n = static_cast<std::size_t>(length);
    const std::size_t size = fixedSize(type);
    // Variable-size primitives take at least one byte each.
    if (n > in_.remaining() / std::max<std::size_t>(size, 1)) {
      return fail("an array longer than the bytes that remain");
    }
    Object& o = addObject(Object::Kind::PrimitiveArray, id);
    o.elementType = type;
    o.length = length;
    // Only Int32 arrays keep their contents. Others leave their element type and length, with a
    // count of 0.
    if (type == PrimitiveType::Int32) {
      const std::size_t at = g_.ints.size();
      o.first = static_cast<std::uint32_t>(at);
      o.count = static_cast<std::uint32_t>(n);
      g_.ints.resize(at + n);
      return in_.readInt32s(g_.ints.data() + at, n) || cutShort();
    }
    if (size != 0) return in_.skip(n * size) || cutShort();
    // Entries of varying size have to be walked one by one to find where the array ends.
    for (std::size_t i = 0; i < n; ++i) {
      Value ignored;
      if (!primitive(type, ignored)) return false;
    }
    return true;
  }

  // The length is not held against the bytes left, since a run of nulls covers many entries in a
  // few bytes. Nothing is reserved by it either.
  bool elementArray(std::int32_t id, std::int32_t length) {
    Object& o = addObject(Object::Kind::ElementArray, id);
    o.length = length;
    return beginFrame(length, true);
  }

  // Dense ids are indexed as they come; the others once the stream is read.
  Object& addObject(Object::Kind kind, std::int32_t id) {
    Object o;
    o.kind = kind;
    o.id = id;
    if (dense(id)) {
      const auto slot = static_cast<std::size_t>(id);
      std::vector<std::uint32_t>& byId = g_.byDenseId;
      // Doubles the table within what the dense ids need: with 8 slots and a stream of 12 bytes,
      // id 9 wants 16 and is clamped to 13. dense() has made sure that slot + 1 does not pass the
      // upper bound, as clamp() requires.
      if (slot >= byId.size())
        byId.resize(std::clamp(2 * byId.size(), slot + 1, denseLimit_ + 1), 0);
      if (byId[slot] != 0) {
        // Only noted here, because this method returns an object and not a result; index() turns
        // it into an error.
        idGivenTwice_ = true;
      } else {
        byId[slot] = static_cast<std::uint32_t>(g_.objects.size() + 1);
      }
    }
    g_.objects.push_back(o);
    // The reference holds until the next object is added.
    return g_.objects.back();
  }

  // The object just added takes its members or entries from the records that
  // follow; one with none is complete at once.
  bool beginFrame(std::int64_t slots, bool elements) {
    // Takes the last object in the table, so nothing may be added between addObject() and this
    // call.
    const auto object = static_cast<std::uint32_t>(g_.objects.size() - 1);
    if (slots == 0) {
      g_.objects[object].first = static_cast<std::uint32_t>(g_.values.size());
      return true;
    }
    frames_.push_back({object, slots, 0, scratch_.size(), 0, false, elements});
    return true;
  }

  // Frames opened later have closed by now and taken their values along, so the scratch list from
  // scratchStart to its end is this object's alone. Inner objects thus reach the graph's values
  // before the one that holds them.
  void finishFrame() {
    const Frame& frame = frames_.back();
    Object& o = g_.objects[frame.object];
    o.first = static_cast<std::uint32_t>(g_.values.size());
    // The number of values, which runs of nulls make smaller than the length: 2 references and a
    // run of 8 nulls give a count of 3 in an array of length 10.
    o.count = static_cast<std::uint32_t>(scratch_.size() - frame.scratchStart);
    const auto start = scratch_.begin() + static_cast<std::ptrdiff_t>(frame.scratchStart);
    g_.values.insert(g_.values.end(), start, scratch_.end());
    scratch_.erase(start, scratch_.end());
    // Last, since `frame` refers to the entry removed here.
    frames_.pop_back();
  }

  // Sorting serves twice: find() searches this table by halves, and equal ids end up side by side
  // where adjacent_find() sees them.
  bool index() {
    if (idGivenTwice_) return twice();
    for (std::uint32_t i = 0; i < g_.objects.size(); ++i) {
      if (!dense(g_.objects[i].id)) g_.bySparseId.emplace_back(g_.objects[i].id, i);
    }
    std::sort(g_.bySparseId.begin(), g_.bySparseId.end());
    // Compares ids alone, as two entries with the same id still differ in their object index.
    auto same = [](const auto& a, const auto& b) { return a.first == b.first; };
    if (std::adjacent_find(g_.bySparseId.begin(), g_.bySparseId.end(), same) !=
        g_.bySparseId.end()) {
      return twice();
    }
    return true;
  }

  bool twice() {
    // No byte offset here, since this comes to light after reading has ended.
    error_ = "an object id given twice";
    return false;
  }

  // Runs after the whole stream, so a class may name a library whose record comes later.
  bool librariesKnown() {
    std::sort(libraries_.begin(), libraries_.end());
    if (std::adjacent_find(libraries_.begin(), libraries_.end()) != libraries_.end()) {
      error_ = "a library id given twice";
      return false;
    }
    for (std::int32_t id : usedLibraries_) {
      if (!std::binary_search(libraries_.begin(), libraries_.end(), id)) {
        error_ = "a class of a library the stream does not name";
        return false;
      }
    }
    return true;
  }

  ByteReader in_;
  ObjectGraph& g_;
  std::string& error_;
  std::vector<Frame>& frames_;
  std::vector<Value>& scratch_;
  std::size_t denseLimit_;
  std::vector<std::uint32_t>& layoutByDenseId_;  // layout index + 1, or 0
  std::map<std::int32_t, std::uint32_t>& layoutBySparseId_;
  std::vector<std::int32_t>& libraries_;
  std::vector<std::int32_t>& usedLibraries_;
  // Set by addObject() for a repeated dense id and read by index().
  bool idGivenTwice_ = false;
};

}  // namespace

// The graph must come in empty, as it is not cleared here: ids left from an earlier stream would
// count as given twice. After a failure it holds whatever was read up to that point.
bool NrbfParser::parse(std::span<const std::uint8_t> bytes, ObjectGraph& graph,
                       std::string& error) {
  thread_local Work work;
  work.clear();
  const bool parsed = Parser(bytes, graph, error, work).run();
  // The Parser that refers to these tables ended with the statement above, so they can be
  // replaced.
  if (work.footprint() > ObjectGraph::kKeptBytes) work = Work{};
  return parsed;
}

}  // namespace wordslice::nrbf
