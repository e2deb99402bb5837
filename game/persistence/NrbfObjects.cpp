/*
 * Looks up ids that the dense table does not cover, by a binary search that needs bySparseId
 * already sorted, and empties or measures a graph that is to be reused.
 */
#include "game/persistence/NrbfObjects.h"

#include <algorithm>

namespace wordslice::nrbf {

const Object* ObjectGraph::findSparse(std::int32_t id) const {
  auto it = std::lower_bound(bySparseId.begin(), bySparseId.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  if (it == bySparseId.end() || it->first != id) return nullptr;
  return &objects[it->second];
}

void ObjectGraph::clear() {
  rootId = 0;
  layouts.clear();
  memberNames.clear();
  memberTypes.clear();
  memberPrimitives.clear();
  objects.clear();
  values.clear();
  ints.clear();
  byDenseId.clear();
  bySparseId.clear();
}

// Counts capacity, which clear() leaves in place; the two tables of one-byte enums need no factor.
std::size_t ObjectGraph::footprint() const {
  return layouts.capacity() * sizeof(ClassLayout) +
         memberNames.capacity() * sizeof(std::string_view) + memberTypes.capacity() +
         memberPrimitives.capacity() + objects.capacity() * sizeof(Object) +
         values.capacity() * sizeof(Value) + ints.capacity() * sizeof(std::int32_t) +
         byDenseId.capacity() * sizeof(std::uint32_t) +
         bySparseId.capacity() * sizeof(std::pair<std::int32_t, std::uint32_t>);
}

}  // namespace wordslice::nrbf
