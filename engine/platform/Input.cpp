/*
 * Hands the queued input to the starting frame and leaves the queue empty.
 */
#include "engine/platform/Input.h"

#include <utility>

namespace engine {

std::vector<Vec2> Input::beginFrame() {
  backDown_ = std::exchange(backQueued_, false);
  return std::exchange(taps_, {});
}

}  // namespace engine
