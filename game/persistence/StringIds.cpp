#include "game/persistence/StringIds.h"

#include <bit>

namespace wordslice::nrbf {
namespace {

// FNV-1a: slices are a few bytes long, where it is as good as any and cheaper.
std::uint32_t hashOf(std::string_view text) {
  std::uint32_t h = 2166136261U;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619U;
  }
  return h;
}

}  // namespace

void StringIds::reset(std::size_t strings) {
  // At most half full, so that a probe ends soon.
  const std::size_t size = std::bit_ceil(2 * strings + 2);
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  entries_.clear();
  entries_.reserve(strings);
}

std::int32_t StringIds::findOrAdd(std::string_view text, std::int32_t id) {
  const std::uint32_t hash = hashOf(text);
  for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.entry == 0) {
      entries_.push_back({text, id});
      slot = {hash, static_cast<std::uint32_t>(entries_.size())};
      return 0;
    }
    if (slot.hash == hash && entries_[slot.entry - 1].text == text)
      return entries_[slot.entry - 1].id;
  }
}

std::size_t StringIds::footprint() const {
  return slots_.capacity() * sizeof(Slot) + entries_.capacity() * sizeof(Entry);
}

}  // namespace wordslice::nrbf
