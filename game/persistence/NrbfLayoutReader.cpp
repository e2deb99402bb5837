/*
 * Reads the save record in one forward pass, holding the stream to a single expected layout and
 * giving up at the first difference. Ids read in one step are checked in a later one: the root's
 * references name the arrays, the arrays name the lists and the lists name their items, so the
 * steps in run() have to keep their order. Objects are claimed in a table indexed by id, which
 * catches an id given twice and lets an entry refer back to a string already read. Two byte
 * budgets bound what the finished record may take, and the tables are reused by later reads on the
 * same thread.
 */
#include "game/persistence/NrbfLayoutReader.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/persistence/ByteReader.h"
#include "game/persistence/NrbfFormat.h"
#include "game/persistence/NrbfReader.h"

namespace wordslice::nrbf {
namespace {

constexpr int kLanguages = ProgressRecord::kLanguages;
constexpr int kListArrays = 5;  // four of integer lists, then falseName
// BinaryType codes, one per name in kRootMembers: PrimitiveArray for the first, SystemClass for
// the five list arrays, Primitive for the five plain values.
constexpr std::array<std::uint8_t, kRootMembers.size()> kMemberTypes = {7, 3, 3, 3, 3, 3,
                                                                        0, 0, 0, 0, 0};
// The general reader's bounds on what a record may take (see NrbfReader.cpp).
constexpr std::size_t kGrowthAllowed = 16;
// With the factor above, a stream of 4096 bytes may take 16 * 4096 + 65536 = 131072 bytes.
constexpr std::size_t kGrowthSlack = std::size_t{64} * 1024;

std::uint8_t code(RecordType t) { return static_cast<std::uint8_t>(t); }
std::uint8_t code(PrimitiveType t) { return static_cast<std::uint8_t>(t); }
std::uint8_t code(BinaryType t) { return static_cast<std::uint8_t>(t); }

// What an object id stands for, in a table indexed by id.
constexpr std::uint32_t kFree = 0;
constexpr std::uint32_t kOther = ~std::uint32_t{0};  // anything but a string

// The texts are views into the stream of the current read, so nothing in here may be used once
// that read is over.
struct Work {
  std::vector<std::uint32_t> ids;  // kFree, kOther, or a string's place in strings + 1
  struct Text {
    std::string_view text;
    bool charged = false;
  };
  std::vector<Text> strings;
};

class LayoutReader {
 public:
  // Clearing keeps the capacity, and a later resize() fills the new slots with 0, so ids from an
  // earlier read come back as kFree.
  LayoutReader(std::span<const std::uint8_t> bytes, Work& work)
      : in_(bytes),
        size_(bytes.size()),
        ids_(work.ids),
        strings_(work.strings),
        budget_(static_cast<std::int64_t>(kGrowthAllowed * bytes.size() + kGrowthSlack)) {
    ids_.clear();
    strings_.clear();
  }

  // The steps follow the order of the stream, and the first to fail ends the read. `out` may be
  // partly filled by then, so read() drops it.
  bool run(StoredProgress& out) {
    std::int32_t rootId = 0;
    std::int32_t libraryId = 0;
    // Place 0 is the progress array; places 1 to 5 are the list arrays in the order of the root's
    // members.
    std::array<std::int32_t, 1 + kListArrays> arrayIds{};
    return header(rootId) && library(libraryId) && root(rootId, libraryId, arrayIds, out) &&
           progressArray(arrayIds[0], out) && listArrays(arrayIds) && lists() && itemArrays(out) &&
           expect(RecordType::MessageEnd);
  }

 private:
  // `items` is the id of the list's item array, and `size` the entries in use, which may be fewer
  // than that array holds.
  struct List {
    std::int32_t items = 0;
    std::int32_t size = 0;
  };

  bool byte(std::uint8_t& v) { return in_.readByte(v); }
  bool int32(std::int32_t& v) { return in_.readInt32(v); }
  bool expect(RecordType t) {
    std::uint8_t c = 0;
    return byte(c) && c == code(t);
  }
  bool expectByte(std::uint8_t want) {
    std::uint8_t c = 0;
    return byte(c) && c == want;
  }
  bool expectInt(std::int32_t want) {
    std::int32_t v = 0;
    return int32(v) && v == want;
  }
  // For library and class names, which have to be there but are not compared.
  bool anyString() {
    std::string_view s;
    return in_.readString(s);
  }
  bool expectString(std::string_view want) {
    std::string_view s;
    return in_.readString(s) && s == want;
  }
  bool reference(std::int32_t& id) { return expect(RecordType::MemberReference) && int32(id); }

  // Takes an id for an object; ids are positive, at most the stream's size
  // (as every writer of this record numbers them), and given once.
  bool claim(std::int32_t id, std::uint32_t what) {
    if (id <= 0 || static_cast<std::size_t>(id) > size_) return false;
    const auto slot = static_cast<std::size_t>(id);
    // Doubles the table but stops at one slot per possible id: with 8 slots and a stream of 12
    // bytes, id 9 asks for max(10, 16) and gets 13.
    if (slot >= ids_.size()) ids_.resize(std::min(std::max(slot + 1, 2 * ids_.size()), size_ + 1));
    if (ids_[slot] != kFree) return false;
    ids_[slot] = what;
    return true;
  }
  // An id outside the table counts as kFree, so asking never grows it.
  std::uint32_t claimed(std::int32_t id) const {
    const auto slot = static_cast<std::size_t>(id);
    return id > 0 && slot < ids_.size() ? ids_[slot] : kFree;
  }

  // The 1 and 0 are the major and minor version, the same pair NrbfParser asks for.
  bool header(std::int32_t& rootId) {
    return expect(RecordType::SerializedStreamHeader) && int32(rootId) && int32(headerId_) &&
           expectInt(1) && expectInt(0);
  }

  // The id is not claimed, as libraries are numbered apart from objects; root() checks that the
  // class names this same library.
  bool library(std::int32_t& id) {
    return expect(RecordType::BinaryLibrary) && int32(id) && id != 0 && anyString();
  }

  bool root(std::int32_t rootId, std::int32_t libraryId,
            std::array<std::int32_t, 1 + kListArrays>& arrayIds, StoredProgress& out) {
    if (!expect(RecordType::ClassWithMembersAndTypes) || !expectInt(rootId) ||
        !claim(rootId, kOther) || !expectString(kRootClass) ||
        !expectInt(static_cast<std::int32_t>(kRootMembers.size()))) {
      return false;
    }
    for (std::string_view name : kRootMembers) {
      if (!expectString(name)) return false;
    }
    for (std::uint8_t type : kMemberTypes) {
      if (!expectByte(type)) return false;
    }
    // What the member types need in addition follows them in member order: the progress array's
    // element type, five class names, then the types of the five plain values.
    if (!expectByte(code(PrimitiveType::Int32))) return false;
    for (int i = 0; i < kListArrays; ++i) {
      if (!anyString()) return false;
    }
    for (PrimitiveType t : {PrimitiveType::Int32, PrimitiveType::Int32, PrimitiveType::Boolean,
                            PrimitiveType::Boolean, PrimitiveType::Int32}) {
      if (!expectByte(static_cast<std::uint8_t>(t))) return false;
    }
    if (!expectInt(libraryId)) return false;
    // Member values start here: six references, then the plain values with no record byte before
    // them.
    for (std::int32_t& id : arrayIds) {
      if (!reference(id)) return false;
    }
    std::uint8_t sound = 0;
    std::uint8_t rated = 0;
    if (!int32(out.chosenLanguage) || !int32(out.tileSize) || !byte(sound) || !byte(rated) ||
        !int32(out.coins)) {
      return false;
    }
    out.sound = sound != 0;
    out.rated = rated != 0;
    return true;
  }

  bool progressArray(std::int32_t id, StoredProgress& out) {
    if (!expect(RecordType::ArraySinglePrimitive) || !expectInt(id) || !claim(id, kOther) ||
        !expectInt(kLanguages) || !expectByte(code(PrimitiveType::Int32))) {
      return false;
    }
    return in_.readInt32s(out.finishedLevels.data(), kLanguages);
  }

  // Keeps the list ids that each array names in listIds_, where lists() expects them in the same
  // order.
  bool listArrays(const std::array<std::int32_t, 1 + kListArrays>& arrayIds) {
    for (int a = 0; a < kListArrays; ++a) {
      const std::int32_t id = arrayIds[1 + static_cast<std::size_t>(a)];
      if (!expect(RecordType::BinaryArray) || !expectInt(id) || !claim(id, kOther) ||
          !expectByte(static_cast<std::uint8_t>(BinaryArrayType::Single)) || !expectInt(1) ||
          !expectInt(kLanguages) || !expectByte(code(BinaryType::SystemClass)) || !anyString()) {
        return false;
      }
      for (int slot = 0; slot < kLanguages; ++slot) {
        if (!reference(listIds_[static_cast<std::size_t>(a)][static_cast<std::size_t>(slot)]))
          return false;
      }
    }
    return true;
  }

  // The lists in the order the arrays name them; the first of each class
  // describes it, the others refer to it.
  bool lists() {
    // The id of the list that described each class, integers first and strings second. 0 means not
    // described yet, which no list can be mistaken for, as claim() refuses an id of 0.
    std::array<std::int32_t, 2> classIds{0, 0};
    for (int a = 0; a < kListArrays; ++a) {
      const bool strings = a == kListArrays - 1;
      std::int32_t& classId = classIds[strings ? 1 : 0];
      for (int slot = 0; slot < kLanguages; ++slot) {
        const std::int32_t id =
            listIds_[static_cast<std::size_t>(a)][static_cast<std::size_t>(slot)];
        std::uint8_t record = 0;
        if (!byte(record) || !expectInt(id) || !claim(id, kOther)) return false;
        if (classId == 0) {
          if (record != code(RecordType::SystemClassWithMembersAndTypes) || !listClass(strings)) {
            return false;
          }
          classId = id;
        } else if (record != code(RecordType::ClassWithId) || !expectInt(classId)) {
          return false;
        }
        List& list = lists_[static_cast<std::size_t>(a)][static_cast<std::size_t>(slot)];
        // The list's version is read to get past it and then dropped.
        std::int32_t version = 0;
        if (!reference(list.items) || !int32(list.size) || !int32(version) || list.size < 0) {
          return false;
        }
      }
    }
    return true;
  }

  bool listClass(bool strings) {
    if (!anyString() || !expectInt(3) || !expectString("_items") || !expectString("_size") ||
        !expectString("_version")) {
      return false;
    }
    // The two zeros below are BinaryType::Primitive, for _size and _version. An integer item array
    // also gives its element type, while a string array has nothing to add.
    const auto items = code(strings ? BinaryType::StringArray : BinaryType::PrimitiveArray);
    const auto int32Code = code(PrimitiveType::Int32);
    if (!expectByte(items) || !expectByte(0) || !expectByte(0)) return false;
    if (!strings && !expectByte(int32Code)) return false;
    return expectByte(int32Code) && expectByte(int32Code);
  }

  // Each list's items, in the order the lists name them. Only an empty array
  // is shared, as both writers share one; the lists' entries go straight into
  // the record.
  bool itemArrays(StoredProgress& out) {
    // In the order of members 1 to 4 of kRootMembers. A changed order would still read without an
    // error, but put one list's numbers into another.
    std::array<ProgressRecord::IntLists*, kListArrays - 1> intLists{
        &out.sliceHintWords, &out.foundWords, &out.wordHintWords, &out.sliceHintDepths};
    for (int a = 0; a < kListArrays; ++a) {
      const bool strings = a == kListArrays - 1;
      for (int slot = 0; slot < kLanguages; ++slot) {
        const List& list = lists_[static_cast<std::size_t>(a)][static_cast<std::size_t>(slot)];
        const std::uint32_t seen = claimed(list.items);
        if (seen != kFree) {
          // An array met before: the shared empty one of the same class.
          if (seen != (strings ? kSharedEmptyStrings : kSharedEmptyInts) || list.size != 0) {
            return false;
          }
          continue;
        }
        const bool read =
            strings ? stringItems(list, out.decoySlices[static_cast<std::size_t>(slot)])
                    : intItems(
                          list,
                          (*intLists[static_cast<std::size_t>(a)])[static_cast<std::size_t>(slot)]);
        if (!read) return false;
      }
    }
    // The budgets are signed and may drop below zero on the way; a stream that overruns either one
    // gives no record here.
    return budget_ >= 0 && recordBudget_ >= 0;
  }

  // Markers for an item array of length 0, which more lists may share.
  static constexpr std::uint32_t kSharedEmptyInts = kOther - 1;
  // Both markers lie far above the places that strings get, so a string entry that refers to an
  // empty array is turned down by the check on its place.
  static constexpr std::uint32_t kSharedEmptyStrings = kOther - 2;

  void charge(std::size_t bytes) {
    budget_ -= static_cast<std::int64_t>(bytes);
    recordBudget_ -= static_cast<std::int64_t>(bytes);
  }

  bool intItems(const List& list, std::vector<int>& out) {
    std::int32_t length = 0;
    // Since list.size is not negative, a length below it covers negative lengths too.
    if (!expect(RecordType::ArraySinglePrimitive) || !expectInt(list.items) || !int32(length) ||
        !expectByte(code(PrimitiveType::Int32)) || length < list.size ||
        !claim(list.items, length == 0 ? kSharedEmptyInts : kOther)) {
      return false;
    }
    const auto size = static_cast<std::size_t>(list.size);
    // Checked before the resize, so that the length is backed by bytes that are there.
    if (in_.remaining() / 4 < static_cast<std::size_t>(length)) return false;
    out.resize(size);
    charge(size * sizeof(int));
    // The array may be longer than the list: with size 3 and length 4, 12 bytes are read and 4
    // passed over.
    return in_.readInt32s(out.data(), size) &&
           in_.skip((static_cast<std::size_t>(length) - size) * 4);
  }

  // Walks the whole array but copies only the first `size` entries. Strings beyond them still get
  // a place, because a later entry may refer to them.
  bool stringItems(const List& list, std::vector<std::string>& out) {
    std::int32_t length = 0;
    if (!expect(RecordType::ArraySingleString) || !expectInt(list.items) || !int32(length) ||
        length < list.size || !claim(list.items, length == 0 ? kSharedEmptyStrings : kOther)) {
      return false;
    }
    const auto size = static_cast<std::size_t>(list.size);
    charge(size * sizeof(std::string));
    out.reserve(size);
    std::int64_t entry = 0;
    while (entry < length) {
      std::uint8_t record = 0;
      if (!byte(record)) return false;
      if (record == code(RecordType::BinaryObjectString) ||
          record == code(RecordType::MemberReference)) {
        std::int32_t id = 0;
        if (!int32(id)) return false;
        std::uint32_t place = 0;
        if (record == code(RecordType::BinaryObjectString)) {
          std::string_view text;
          if (!in_.readString(text)) return false;
          strings_.push_back({text, false});
          // Taken after the push, so the first string has place 1 and 0 stays free for kFree.
          place = static_cast<std::uint32_t>(strings_.size());
          if (!claim(id, place)) return false;
        } else {
          place = claimed(id);
          // kOther and the markers for empty arrays exceed the number of strings, so a reference
          // to something that is no string ends here.
          if (place == kFree || place > strings_.size()) return false;
        }
        if (static_cast<std::size_t>(entry) < size) {
          Work::Text& text = strings_[place - 1];
          // Charged once per string, however often it is referred to; the
          // record's copies count against the record's own bound.
          if (!text.charged) {
            // A text of 10 bytes used three times takes 10 from budget_ and 30 from recordBudget_.
            text.charged = true;
            charge(text.text.size());
          } else {
            recordBudget_ -= static_cast<std::int64_t>(text.text.size());
          }
          out.emplace_back(text.text);
        }
        ++entry;
        continue;
      }
      std::int64_t nulls = 0;
      if (record == code(RecordType::ObjectNull)) {
        nulls = 1;
      } else if (record == code(RecordType::ObjectNullMultiple256)) {
        std::uint8_t n = 0;
        if (!byte(n)) return false;
        nulls = n;
      } else if (record == code(RecordType::ObjectNullMultiple)) {
        std::int32_t n = 0;
        if (!int32(n)) return false;
        nulls = n;
      } else {
        return false;
      }
      // No null among the list's entries; a run within what the array holds.
      if (nulls < 1 || nulls > length - entry || entry < list.size) return false;
      entry += nulls;
    }
    return true;
  }

  ByteReader in_;
  std::size_t size_;
  std::vector<std::uint32_t>& ids_;
  std::vector<Work::Text>& strings_;
  std::int32_t headerId_ = 0;
  std::array<std::array<std::int32_t, kLanguages>, kListArrays> listIds_{};
  std::array<std::array<List, kLanguages>, kListArrays> lists_{};
  std::int64_t budget_;
  // Bounds the record itself, repeated texts included, whatever the size of the stream.
  std::int64_t recordBudget_ = static_cast<std::int64_t>(NrbfReader::kMaxRecordBytes);
};

}  // namespace

std::optional<StoredProgress> NrbfLayoutReader::read(std::span<const std::uint8_t> bytes) {
  // Kept from one read to the next on each thread; a large one is given back.
  constexpr std::size_t kKeptBytes = std::size_t{256} * 1024;
  thread_local Work work;
  std::optional<StoredProgress> out(std::in_place);
  if (!LayoutReader(bytes, work).run(*out)) out.reset();
  // Measures capacity, since clearing alone frees nothing. The LayoutReader that refers to these
  // tables is gone by now, so they can be replaced.
  if (work.ids.capacity() * sizeof(std::uint32_t) + work.strings.capacity() * sizeof(Work::Text) >
      kKeptBytes) {
    work = Work{};
  }
  return out;
}

}  // namespace wordslice::nrbf
