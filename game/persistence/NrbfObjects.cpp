#include "game/persistence/NrbfObjects.h"

#include <algorithm>

namespace wordslice::nrbf {

const Object* ObjectGraph::find(std::int32_t id) const {
  auto it = std::lower_bound(byId.begin(), byId.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  if (it == byId.end() || it->first != id) return nullptr;
  return &objects[it->second];
}

}  // namespace wordslice::nrbf
