/*
 * Turns a progress record into an MS-NRBF byte stream in a single forward pass. Encoder::run
 * reserves an upper bound, then emits the header, library, root, arrays, lists and item arrays in
 * that order, so earlier records name later ones by object id. Ids of arrays and lists come from
 * fixed arithmetic, while item arrays and strings are numbered as the data demands.
 * numberItemArrays therefore has to run before lists and itemArrays, which both read the tables it
 * fills. encode wraps this with a buffer and string table reused on each thread.
 */
#include "game/persistence/NrbfWriter.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/persistence/ByteWriter.h"
#include "game/persistence/NrbfFormat.h"
#include "game/persistence/StringIds.h"

namespace wordslice::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;
// Follows the six array ids 3 to 8. Five groups of seven lists take 9 to 43, so a change to
// kLanguages or kListArrays has to move kFirstItemsId too.
constexpr std::int32_t kFirstListId = 9;
constexpr std::int32_t kFirstItemsId = 44;
constexpr int kLanguages = ProgressRecord::kLanguages;
constexpr int kListArrays = 5;  // four of integer lists, then falseName

std::uint8_t code(RecordType t) { return static_cast<std::uint8_t>(t); }
std::uint8_t code(BinaryType t) { return static_cast<std::uint8_t>(t); }
std::uint8_t code(PrimitiveType t) { return static_cast<std::uint8_t>(t); }

std::int32_t capacityOf(std::size_t capacity) { return static_cast<std::int32_t>(capacity); }

class Encoder {
 public:
  Encoder(const StoredProgress& data, std::vector<std::uint8_t>& out, StringIds& stringIds)
      : data_(data),
        intLists_{&data.sliceHintWords, &data.foundWords, &data.wordHintWords,
                  &data.sliceHintDepths},
        w_(out, 0),
        stringIds_(stringIds) {}

  // Writes the stream from the start of the buffer; returns its size.
  std::size_t run() {
    w_.reserve(bound());
    std::size_t strings = 0;
    for (const std::vector<std::string>& list : data_.decoySlices) strings += list.size();
    stringIds_.reset(strings);
    header();
    library();
    root();
    progressArray();
    for (int a = 0; a < kListArrays; ++a) listArray(a);
    numberItemArrays();
    lists();
    itemArrays();
    w_.byte(code(RecordType::MessageEnd));
    return w_.finish();
  }

 private:
  // The most that the stream takes: the records that every file holds, then
  // per list its entries, its spare capacity and (for strings) every string
  // written out in full.
  std::size_t bound() const {
    constexpr std::size_t kFixed = 8192;  // everything but the lists' entries: about 3.5 KiB
    std::size_t n = kFixed;
    // Counts capacity, not size, because intItems also writes the spare entries, as zeros of 4
    // bytes each.
    for (const ProgressRecord::IntLists* lists : intLists_) {
      for (const std::vector<int>& list : *lists) n += 4 * list.capacity();
    }
    for (const std::vector<std::string>& list : data_.decoySlices) {
      n += 5;  // the nulls of the spare capacity
      // The 5 bytes are a record type and an id. A repeated string becomes a bare reference of 5
      // bytes, so the full cost covers both cases.
      for (const std::string& text : list) n += 5 + ByteWriter::stringSize(text.size());
    }
    return n;
  }

  // Root id, header id -1, then format version 1.0.
  void header() {
    w_.byte(code(RecordType::SerializedStreamHeader));
    w_.int32(kRootId);
    w_.int32(-1);
    w_.int32(1);
    w_.int32(0);
  }

  void library() {
    w_.byte(code(RecordType::BinaryLibrary));
    w_.int32(kLibraryId);
    w_.string(kLibraryName);
  }

  // The format wants every member's type code first, then the extra type details in the same
  // order, then the values. Here that is one primitive array, five system classes and five
  // primitives, so kRootMembers has to keep that order. The arrays appear among the values as
  // references to records written later; the numbers and flags are stored inline.
  void root() {
    w_.byte(code(RecordType::ClassWithMembersAndTypes));
    w_.int32(kRootId);
    w_.string(kRootClass);
    w_.int32(static_cast<std::int32_t>(kRootMembers.size()));
    for (std::string_view name : kRootMembers) w_.string(name);
    w_.byte(code(BinaryType::PrimitiveArray));
    for (int i = 0; i < kListArrays; ++i) w_.byte(code(BinaryType::SystemClass));
    for (int i = 0; i < 5; ++i) w_.byte(code(BinaryType::Primitive));
    w_.byte(code(PrimitiveType::Int32));
    for (int i = 0; i < kListArrays - 1; ++i) w_.string(kIntListArrayClass);
    w_.string(kStringListArrayClass);
    for (PrimitiveType t : {PrimitiveType::Int32, PrimitiveType::Int32, PrimitiveType::Boolean,
                            PrimitiveType::Boolean, PrimitiveType::Int32}) {
      w_.byte(code(t));
    }
    w_.int32(kLibraryId);

    for (int i = 0; i < 1 + kListArrays; ++i) reference(kFirstArrayId + i);
    w_.int32(data_.chosenLanguage);
    w_.int32(data_.tileSize);
    w_.byte(data_.sound ? 1 : 0);
    w_.byte(data_.rated ? 1 : 0);
    w_.int32(data_.coins);
  }

  void progressArray() {
    w_.byte(code(RecordType::ArraySinglePrimitive));
    w_.int32(kFirstArrayId);
    w_.int32(kLanguages);
    w_.byte(code(PrimitiveType::Int32));
    for (int v : data_.finishedLevels) w_.int32(v);
  }

  // Group a gets id 4 + a, and its seven slots point at lists that are written later.
  void listArray(int a) {
    w_.byte(code(RecordType::BinaryArray));
    w_.int32(kFirstArrayId + 1 + a);
    w_.byte(0);  // a single-dimensional array
    w_.int32(1);
    w_.int32(kLanguages);
    w_.byte(code(BinaryType::SystemClass));
    w_.string(a < kListArrays - 1 ? kIntListClass : kStringListClass);
    for (int slot = 0; slot < kLanguages; ++slot) reference(listId(a, slot));
  }

  // Item arrays are numbered in the order the lists name them; all lists of
  // one class that are empty with no capacity share one array of length 0.
  void numberItemArrays() {
    std::int32_t next = kFirstItemsId;
    // 0 marks a shared array not yet numbered, which works because real ids start at 44. If all
    // lists have capacity 0, the first integer list takes 44 and the other 27 reuse it, the seven
    // string lists share 45, and strings start at 46.
    std::array<std::int32_t, 2> sharedEmpty{0, 0};
    for (int a = 0; a < kListArrays; ++a) {
      const bool strings = a == kListArrays - 1;
      for (int slot = 0; slot < kLanguages; ++slot) {
        const std::size_t capacity =
            strings ? data_.decoySlices[slot].capacity() : (*intLists_[a])[slot].capacity();
        std::int32_t& id = itemsIds_[a][slot];
        if (capacity == 0) {
          std::int32_t& shared = sharedEmpty[strings ? 1 : 0];
          if (shared == 0) {
            shared = next++;
            writesItems_[a][slot] = true;
          }
          id = shared;
        } else {
          id = next++;
          writesItems_[a][slot] = true;
        }
      }
    }
    nextStringId_ = next;
  }

  void lists() {
    for (int a = 0; a < kListArrays; ++a) {
      const bool strings = a == kListArrays - 1;
      // Id 9 for integer lists, 37 (9 + 4 * 7) for string lists. That first list spells out the
      // class and the later ones cite its id, so it has to be written before them.
      const std::int32_t firstOfClass = listId(strings ? kListArrays - 1 : 0, 0);
      for (int slot = 0; slot < kLanguages; ++slot) {
        const std::int32_t id = listId(a, slot);
        if (id == firstOfClass) {
          listClassRecord(id, strings);
        } else {
          w_.byte(code(RecordType::ClassWithId));
          w_.int32(id);
          w_.int32(firstOfClass);
        }
        const std::size_t size =
            strings ? data_.decoySlices[slot].size() : (*intLists_[a])[slot].size();
        // The values follow the member order set in listClassRecord. The size is what tells real
        // entries from the padding in the item array.
        reference(itemsIds_[a][slot]);
        w_.int32(capacityOf(size));
        w_.int32(0);  // _version means nothing to the game
      }
    }
  }

  void listClassRecord(std::int32_t id, bool strings) {
    w_.byte(code(RecordType::SystemClassWithMembersAndTypes));
    w_.int32(id);
    w_.string(strings ? kStringListClass : kIntListClass);
    w_.int32(3);
    w_.string("_items");
    w_.string("_size");
    w_.string("_version");
    w_.byte(code(strings ? BinaryType::StringArray : BinaryType::PrimitiveArray));
    w_.byte(code(BinaryType::Primitive));
    w_.byte(code(BinaryType::Primitive));
    if (!strings) w_.byte(code(PrimitiveType::Int32));
    w_.byte(code(PrimitiveType::Int32));
    w_.byte(code(PrimitiveType::Int32));
  }

  void itemArrays() {
    for (int a = 0; a < kListArrays; ++a) {
      for (int slot = 0; slot < kLanguages; ++slot) {
        // A list that reuses a shared empty array is skipped, so that each id is defined only
        // once.
        if (!writesItems_[a][slot]) continue;
        if (a == kListArrays - 1) {
          stringItems(itemsIds_[a][slot], data_.decoySlices[slot]);
        } else {
          intItems(itemsIds_[a][slot], (*intLists_[a])[slot]);
        }
      }
    }
  }

  void intItems(std::int32_t id, const std::vector<int>& list) {
    w_.byte(code(RecordType::ArraySinglePrimitive));
    w_.int32(id);
    w_.int32(capacityOf(list.capacity()));
    w_.byte(code(PrimitiveType::Int32));
    for (int v : list) w_.int32(v);
    for (std::size_t i = list.size(); i < list.capacity(); ++i) w_.int32(0);
  }

  void stringItems(std::int32_t id, const std::vector<std::string>& list) {
    w_.byte(code(RecordType::ArraySingleString));
    w_.int32(id);
    w_.int32(capacityOf(list.capacity()));
    for (const std::string& s : list) {
      // A result of 0 means the text is new, and only then is the id used up. With 60 as the next
      // id, "ab", "cd", "ab" gives strings 60 and 61, then a reference to 60.
      const std::int32_t seen = stringIds_.findOrAdd(s, nextStringId_);
      if (seen == 0) {
        w_.byte(code(RecordType::BinaryObjectString));
        w_.int32(nextStringId_++);
        w_.string(s);
      } else {
        reference(seen);
      }
    }
    nulls(list.capacity() - list.size());
  }

  // Picks the shortest form: 1, 2 or 5 bytes. A list of size 5 and capacity 8 ends with two bytes,
  // the record type and the count 3; 255 is the largest count that one byte holds.
  void nulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
      w_.byte(code(RecordType::ObjectNull));
    } else if (count < 256) {
      w_.byte(code(RecordType::ObjectNullMultiple256));
      w_.byte(static_cast<std::uint8_t>(count));
    } else {
      w_.byte(code(RecordType::ObjectNullMultiple));
      w_.int32(capacityOf(count));
    }
  }

  void reference(std::int32_t id) {
    w_.byte(code(RecordType::MemberReference));
    w_.int32(id);
  }

  static std::int32_t listId(int array, int slot) {
    return kFirstListId + array * kLanguages + slot;
  }

  // Refers to the caller's record. Its capacities are read in several passes that have to agree,
  // so it must not change while run works.
  const StoredProgress& data_;
  std::array<const ProgressRecord::IntLists*, kListArrays - 1> intLists_;
  ByteWriter w_;
  std::array<std::array<std::int32_t, kLanguages>, kListArrays> itemsIds_{};
  std::array<std::array<bool, kLanguages>, kListArrays> writesItems_{};
  std::int32_t nextStringId_ = 0;
  StringIds& stringIds_;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::encode(const StoredProgress& data) {
  // The stream is laid out in a buffer kept on each thread (a large one is
  // given back), then copied out at its exact size; the string table is kept
  // the same way.
  constexpr std::size_t kKeptBytes = std::size_t{64} * 1024;
  thread_local std::vector<std::uint8_t> buffer;
  thread_local StringIds stringIds;
  const std::size_t size = Encoder(data, buffer, stringIds).run();
  std::vector<std::uint8_t> out(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
  // Assigning a fresh vector frees the memory, which clear() would keep.
  if (buffer.size() > kKeptBytes) buffer = std::vector<std::uint8_t>();
  if (stringIds.footprint() > kKeptBytes) stringIds = StringIds();
  return out;
}

}  // namespace wordslice::nrbf
