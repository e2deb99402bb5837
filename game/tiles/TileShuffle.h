#pragma once

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace wordslice {

// The board's shuffle: the child at each position in turn, re-read after the
// moves before it, goes to a random position short of the last one, so a
// child reaches the last position only by being shifted there.
inline void shuffleChildren(engine::Node& container, engine::Random& random) {
  for (std::size_t p = 0; p < container.childCount(); ++p) {
    engine::Node& child = container.child(p);
    const int r = random.range(0, static_cast<int>(container.childCount()) - 1);
    child.setSiblingIndex(static_cast<std::size_t>(r));
  }
}

}  // namespace wordslice
