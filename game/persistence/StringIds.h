#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wordslice::nrbf {

// The object ids of the strings a stream has written so far, so that each
// string is written once and referred to after that. An open-addressed table
// sized for all the strings of the record at the start: a save holds up to a
// few hundred slices of a few bytes, and looking one up hashes and compares it
// once or twice.
class StringIds {
 public:
  // Empties the table, with room for `strings` without growing.
  void reset(std::size_t strings);
  // The id of `text` if it was written before; otherwise 0, and `text` takes
  // `id` from now on. The text must outlive the table's use.
  std::int32_t findOrAdd(std::string_view text, std::int32_t id);

  // The memory the table holds.
  std::size_t footprint() const;

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;  // the entry's place + 1; 0: free
  };
  struct Entry {
    std::string_view text;
    std::int32_t id = 0;
  };
  std::vector<Slot> slots_;  // small, since they are cleared for every stream
  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
};

}  // namespace wordslice::nrbf
