/*
 * Turns the bytes of a saved game into a StoredProgress, or into a status with a reason when that
 * cannot be done. decode tries the one-pass layout reader first and, when that yields nothing,
 * parses the stream into an object graph that a Resolver walks from the root object. The Resolver
 * looks members up by name, follows references to arrays, lists and strings, and copies what they
 * hold into the record. Each copy of a list or string is paid for from byte budgets before it is
 * made. The first failure stores its reason and ends the walk, so a record comes out whole or not
 * at all.
 */
#include "game/persistence/NrbfReader.h"

#include <string_view>
#include <vector>

#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfLayoutReader.h"
#include "game/persistence/NrbfObjects.h"
#include "game/persistence/NrbfParser.h"

namespace wordslice::nrbf {
namespace {

// Sizes the arrays of the record and is also the length demanded of the stream's arrays. The
// failure messages below spell the number out as "seven", so they have to be edited along with it.
constexpr std::size_t kLanguages = ProgressRecord::kLanguages;

// The lists and the strings of the record may take more than the file (one
// list referred to many times), but only so much more. Each string object is
// charged once, however often it is referred to, so that a writer that stores
// equal strings once is read back whole; the copies that the record holds
// count against NrbfReader::kMaxRecordBytes instead.
constexpr std::size_t kGrowthAllowed = 16;
// Keeps small files from being held to the multiple alone: 1,000 bytes of input allow 16 * 1,000 +
// 65,536 = 81,536 bytes of lists and strings.
constexpr std::size_t kGrowthSlack = std::size_t{64} * 1024;

// Serves one run over one graph: the budgets only shrink and the charged flags are set as it goes,
// so a second run would start with what the first left over. It keeps references to the graph and
// the flags, and both must outlive it.
class Resolver {
 public:
  Resolver(const ObjectGraph& graph, std::size_t inputSize, std::vector<std::uint8_t>& charged)
      : g_(graph),
        budget_(kGrowthAllowed * inputSize + kGrowthSlack),
        recordBudget_(NrbfReader::kMaxRecordBytes),
        charged_(charged) {
    // One cleared flag per object. The vector is reused between streams, so flags left from an
    // earlier one would let strings pass without being charged to budget_.
    charged_.assign(graph.objects.size(), 0);
  }

  NrbfReadResult run() {
    NrbfReadResult result;
    const Object* root = g_.find(g_.rootId);
    if (root == nullptr) return malformed("the root object is not in the stream");
    // The kind is tested first, so that layout is used as an index only for a class object. A root
    // of another kind or class is reported as OtherClass, apart from the malformed results.
    if (root->kind != Object::Kind::Class || g_.layouts[root->layout].name != kRootClass) {
      result.status = NrbfReadResult::Status::OtherClass;
      result.reason = "the root object is " + describe(*root) + ", not a SavesValuesData";
      return result;
    }
    root_ = root;
    StoredProgress data;
    // The chain stops at the first member that fails, so reason_ tells of that one and later
    // members are not read.
    const bool ok =
        intArray("progress_ended_levels", data.finishedLevels) &&
        intLists("indexTakeHintSmall", data.sliceHintWords) &&
        intLists("indexSolvedWords", data.foundWords) &&
        intLists("indexTakeHint", data.wordHintWords) && intLists("iTHS", data.sliceHintDepths) &&
        stringLists("falseName", data.decoySlices) && int32("languageCount", data.chosenLanguage) &&
        int32("sizeTiles", data.tileSize) && boolean("sound", data.sound) &&
        boolean("rate", data.rated) && int32("coins", data.coins);
    if (!ok) return malformed(reason_);
    result.status = NrbfReadResult::Status::Record;
    result.record = std::move(data);
    return result;
  }

 private:
  // Leaves the status at its default and sets only the reason.
  NrbfReadResult malformed(std::string reason) {
    NrbfReadResult result;
    result.reason = std::move(reason);
    return result;
  }

  // Returns false so that a bool method can fail in one statement; methods that return a pointer
  // call it and then return nullptr themselves.
  bool fail(std::string_view member, std::string_view what) {
    reason_ = std::string(member) + ": " + std::string(what);
    return false;
  }

  static std::string describe(const Object& o) {
    switch (o.kind) {
      case Object::Kind::String:
        return "a string";
      case Object::Kind::Class:
        return "an object of another class";
      default:
        return "an array";
    }
  }

  bool member(const Object& owner, std::string_view field, std::string_view name, Value& out) {
    const std::uint32_t i = memberIndex(owner.layout, name);
    if (i == kMissing) return fail(field, "the member " + std::string(name) + " is missing");
    // A class object's member values lie side by side from owner.first, in the order of its
    // layout's names: with first at 40, the member at index 2 is values[42].
    out = g_.values[owner.first + i];
    return true;
  }

  // The largest 32-bit value, which no member index reaches, since an index is always below the
  // layout's member count.
  static constexpr std::uint32_t kMissing = ~std::uint32_t{0};

  std::uint32_t memberIndex(std::uint32_t layoutIndex, std::string_view name) const {
    const ClassLayout& layout = g_.layouts[layoutIndex];
    for (std::uint32_t i = 0; i < layout.members; ++i) {
      if (g_.memberNames[layout.first + i] == name) return i;
    }
    return kMissing;
  }

  // Follows a reference to an object of the kind asked for. Callers may then use the fields that
  // belong to that kind without testing it again; on nullptr the reason is already set.
  const Object* target(const Value& v, Object::Kind kind, std::string_view field) {
    if (v.kind == Value::Kind::Null) {
      fail(field, "a null where an object belongs");
      return nullptr;
    }
    if (v.kind != Value::Kind::Reference) {
      fail(field, "a plain value where an object belongs");
      return nullptr;
    }
    const Object* o = g_.find(static_cast<std::int32_t>(v.bits));
    if (o == nullptr) {
      fail(field, "a reference to an object that is not in the stream");
      return nullptr;
    }
    if (o->kind != kind) {
      fail(field, "a reference to an object of the wrong kind");
      return nullptr;
    }
    return o;
  }

  // Lists and strings as the file holds them, and the record they make.
  bool charge(std::size_t bytes, std::string_view field) {
    // Compared before subtracting, because the budgets are unsigned and would wrap round to a huge
    // allowance.
    if (bytes > budget_) return fail(field, "more data than the file can account for");
    budget_ -= bytes;
    return chargeRecord(bytes, field);
  }

  bool chargeRecord(std::size_t bytes, std::string_view field) {
    if (bytes > recordBudget_) {
      return fail(field, "a record larger than " + std::to_string(NrbfReader::kMaxRecordBytes) +
                             " bytes in memory");
    }
    recordBudget_ -= bytes;
    return true;
  }

  bool chargeString(const Object& text, std::string_view field) {
    // The object's position in the table serves as its identity, so text must be an element of
    // g_.objects itself and not a copy.
    const auto index = static_cast<std::size_t>(&text - g_.objects.data());
    // A 10-byte string referred to three times takes 10 bytes from budget_ but 30 from
    // recordBudget_, as the record holds three copies.
    if (charged_[index] == 0) {
      charged_[index] = 1;
      return charge(text.text.size(), field);
    }
    return chargeRecord(text.text.size(), field);
  }

  bool primitive(std::string_view name, PrimitiveType type, std::int64_t& out) {
    Value v;
    if (!member(*root_, name, name, v)) return false;
    // The type must match exactly: an integer of another width is refused, not converted.
    if (v.kind != Value::Kind::Primitive || v.type != type) {
      return fail(name, type == PrimitiveType::Boolean ? "not a Boolean" : "not a 32-bit integer");
    }
    out = v.bits;
    return true;
  }

  bool int32(std::string_view name, int& out) {
    std::int64_t bits = 0;
    if (!primitive(name, PrimitiveType::Int32, bits)) return false;
    out = static_cast<int>(bits);
    return true;
  }

  bool boolean(std::string_view name, bool& out) {
    std::int64_t bits = 0;
    if (!primitive(name, PrimitiveType::Boolean, bits)) return false;
    out = bits != 0;
    return true;
  }

  bool intArray(std::string_view name, std::array<int, kLanguages>& out) {
    Value v;
    if (!member(*root_, name, name, v)) return false;
    const Object* array = target(v, Object::Kind::PrimitiveArray, name);
    if (array == nullptr) return false;
    // The element type is settled before first is used, since only then is it taken as an index
    // into g_.ints.
    if (array->elementType != PrimitiveType::Int32 || array->count != kLanguages) {
      return fail(name, "not an array of seven 32-bit integers");
    }
    for (std::size_t i = 0; i < kLanguages; ++i) out[i] = g_.ints[array->first + i];
    return true;
  }

  // The seven lists that an array of lists names, one per language.
  template <class List, class ReadList>
  bool lists(std::string_view name, std::array<List, kLanguages>& out, ReadList readList) {
    Value v;
    if (!member(*root_, name, name, v)) return false;
    const Object* array = target(v, Object::Kind::ElementArray, name);
    if (array == nullptr) return false;
    if (array->length != static_cast<std::int32_t>(kLanguages)) {
      return fail(name, "not an array of seven lists");
    }
    std::size_t slot = 0;
    // Entries are read in order, so the position in the array is the language's slot in out. A
    // null ends the read, so no slot is skipped.
    for (std::uint32_t e = 0; e < array->count; ++e) {
      const Value& entry = g_.values[array->first + e];
      if (entry.kind == Value::Kind::Null) return fail(name, "a null where a list belongs");
      const Object* list = target(entry, Object::Kind::Class, name);
      if (list == nullptr || !(this->*readList)(*list, name, out[slot])) return false;
      ++slot;
    }
    return true;
  }

  bool intLists(std::string_view name, ProgressRecord::IntLists& out) {
    return lists(name, out, &Resolver::intList);
  }
  bool stringLists(std::string_view name, ProgressRecord::StringLists& out) {
    return lists(name, out, &Resolver::stringList);
  }

  // A list's _size, and its _items array, which holds at least that many.
  const Object* items(const Object& list, std::string_view field, Object::Kind kind,
                      std::size_t& size) {
    // The lists of a stream mostly share one class: its members are found once.
    if (list.layout != listLayout_) {
      // The cache starts at kMissing, so the first list looks its members up. Both indices are
      // replaced together with the layout, even when a name is not found, so they always belong to
      // listLayout_.
      listLayout_ = list.layout;
      sizeMember_ = memberIndex(list.layout, "_size");
      itemsMember_ = memberIndex(list.layout, "_items");
    }
    if (sizeMember_ == kMissing || itemsMember_ == kMissing) {
      fail(field, std::string("the member ") + (sizeMember_ == kMissing ? "_size" : "_items") +
                      " is missing");
      return nullptr;
    }
    const Value& sizeValue = g_.values[list.first + sizeMember_];
    const Value& itemsValue = g_.values[list.first + itemsMember_];
    if (sizeValue.kind != Value::Kind::Primitive || sizeValue.type != PrimitiveType::Int32 ||
        sizeValue.bits < 0) {
      fail(field, "a list's _size is not a count");
      return nullptr;
    }
    const Object* array = target(itemsValue, kind, field);
    if (array == nullptr) return nullptr;
    // _items may have spare room: a _size of 3 with 4 slots is accepted, a _size of 5 is not.
    // Callers rely on this bound when they copy size elements.
    if (sizeValue.bits > array->length) {
      fail(field, "a list's _size is larger than its _items");
      return nullptr;
    }
    size = static_cast<std::size_t>(sizeValue.bits);
    return array;
  }

  bool intList(const Object& list, std::string_view field, std::vector<int>& out) {
    std::size_t size = 0;
    const Object* array = items(list, field, Object::Kind::PrimitiveArray, size);
    if (array == nullptr) return false;
    if (array->elementType != PrimitiveType::Int32) return fail(field, "not a list of integers");
    // Paid before the copy is allocated. A list reached from several slots is charged each time:
    // 1,000 integers named by all seven slots cost 7 * 4,000 = 28,000 bytes.
    if (!charge(size * sizeof(int), field)) return false;
    const auto begin = g_.ints.begin() + static_cast<std::ptrdiff_t>(array->first);
    out.assign(begin, begin + static_cast<std::ptrdiff_t>(size));
    return true;
  }

  bool stringList(const Object& list, std::string_view field, std::vector<std::string>& out) {
    std::size_t size = 0;
    const Object* array = items(list, field, Object::Kind::ElementArray, size);
    if (array == nullptr) return false;
    // Pays for the string objects themselves before reserve allocates them; the characters are
    // charged one string at a time in the loop.
    if (!charge(size * sizeof(std::string), field)) return false;
    out.reserve(size);
    // Stops once size strings are read, so the unused slots after them, often null, are never
    // looked at and cannot fail the list.
    for (std::uint32_t e = 0; e < array->count && out.size() < size; ++e) {
      const Value& entry = g_.values[array->first + e];
      if (entry.kind == Value::Kind::Null) return fail(field, "a null in a list of strings");
      const Object* text = target(entry, Object::Kind::String, field);
      if (text == nullptr || !chargeString(*text, field)) return false;
      // Makes an owned copy, so the record does not depend on the graph or on the input bytes.
      out.emplace_back(text->text);
    }
    return true;
  }

  const ObjectGraph& g_;
  const Object* root_ = nullptr;
  // What is left of the allowance that grows with the input size.
  std::size_t budget_;
  // What is left of the fixed limit on the record, whatever the input size.
  std::size_t recordBudget_;
  std::vector<std::uint8_t>& charged_;  // by object index: strings charged to budget_
  std::uint32_t listLayout_ = kMissing;
  std::uint32_t sizeMember_ = kMissing;
  std::uint32_t itemsMember_ = kMissing;
  std::string reason_;
};

}  // namespace

// An empty result from the layout reader is not yet a failure: the general path decides whether
// the stream is readable and gives the reason if it is not.
NrbfReadResult NrbfReader::decode(std::span<const std::uint8_t> bytes) {
  // Saves are laid out one way by every writer of the record: that way is read
  // in one pass, and any other through the object table.
  if (std::optional<StoredProgress> record = NrbfLayoutReader::read(bytes)) {
    NrbfReadResult result;
    result.status = NrbfReadResult::Status::Record;
    result.record = std::move(record);
    return result;
  }
  return decodeAnyLayout(bytes);
}

NrbfReadResult NrbfReader::decodeAnyLayout(std::span<const std::uint8_t> bytes) {
  // One graph per thread, emptied for each stream: a save file's read
  // allocates nothing but the record. A large one is given back afterwards.
  thread_local ObjectGraph graph;
  thread_local std::vector<std::uint8_t> charged;
  // Must come before the parse, as the graph still holds the last stream's objects, with views
  // into bytes that may be gone by now.
  graph.clear();
  std::string error;
  NrbfReadResult result;
  if (!NrbfParser::parse(bytes, graph, error)) {
    result.reason = std::move(error);
  } else {
    // The Resolver is a temporary that ends with this statement, so nothing refers to the graph or
    // the flags when they are replaced below.
    result = Resolver(graph, bytes.size(), charged).run();
  }
  if (graph.footprint() > ObjectGraph::kKeptBytes) graph = ObjectGraph{};
  // Assigning a new vector releases the memory, where clear would keep the capacity.
  if (charged.capacity() > ObjectGraph::kKeptBytes) charged = std::vector<std::uint8_t>();
  return result;
}

}  // namespace wordslice::nrbf
