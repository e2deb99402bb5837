#include "game/persistence/NrbfObjects.h"

#include <algorithm>

namespace wordslice::nrbf {

const Object* ObjectGraph::find(std::int32_t id) const {
  if (id > 0 && static_cast<std::size_t>(id) < byDenseId.size()) {
    const std::uint32_t slot = byDenseId[static_cast<std::size_t>(id)];
    return slot == 0 ? nullptr : &objects[slot - 1];
  }
  auto it = std::lower_bound(bySparseId.begin(), bySparseId.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  if (it == bySparseId.end() || it->first != id) return nullptr;
  return &objects[it->second];
}

}  // namespace wordslice::nrbf
