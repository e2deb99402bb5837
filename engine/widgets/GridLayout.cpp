#include "engine/widgets/GridLayout.h"

#include <algorithm>

#include "engine/anim/Clip.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

Vec2 GridLayout::along(const Glide& glide, Clock::Micros now) const {
  const Clock::Micros length = Clock::fromSeconds(glideSeconds);
  if (length <= 0 || now - glide.start >= length) return glide.to;
  const float t = applyEase(Ease::InOutQuad,
                            static_cast<float>(now - glide.start) / static_cast<float>(length));
  return {glide.from.x + (glide.to.x - glide.from.x) * t,
          glide.from.y + (glide.to.y - glide.from.y) * t};
}

void GridLayout::arrange() {
  Node& self = node();
  const int cols = std::max(1, columns);
  int placed = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (self.child(i).activeSelf()) ++placed;
  }
  const int rows = (placed + cols - 1) / cols;
  if (fitHeight) {
    const float h = 2 * padding + static_cast<float>(rows) * cellSize +
                    static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    self.setSize({self.size().x, h});
  }
  const Vec2 size = self.size();
  const float gridWidth =
      static_cast<float>(cols) * cellSize + static_cast<float>(cols - 1) * spacing.x;
  const float left = centerRows ? -gridWidth / 2 : -size.x / 2 + padding;
  const float top = -size.y / 2 + padding;

  const bool glides = glideSeconds > 0;
  const Cells cells{cellSize, cols, spacing, padding, centerRows, size.x};
  const bool sameCells = cells_ == cells;
  cells_ = cells;
  const Clock::Micros now = glides ? services().clock().now() : 0;
  const std::uint64_t pass = ++passes_;
  gliding_ = false;

  int k = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Node& child = self.child(i);
    if (!child.activeSelf()) continue;
    const int row = k / cols;
    const int col = k % cols;
    ++k;
    const float x = left + static_cast<float>(col) * (cellSize + spacing.x) + cellSize / 2;
    const float y = padding + static_cast<float>(row) * (cellSize + spacing.y) + cellSize / 2;
    Vec2 at{x, y};
    if (glides) {
      Glide& glide = glides_[&child];
      if (!sameCells || glide.child.get() != &child) {
        glide = Glide{Handle<Node>(child), at, at, now, pass};
      } else {
        if (glide.to != at) {
          glide.from = along(glide, now);
          glide.to = at;
          glide.start = now;
        }
        glide.pass = pass;
        at = along(glide, now);
        gliding_ = gliding_ || at != glide.to;
      }
    }
    child.setLocalPosition({at.x, top - padding + at.y, child.localPosition().z});
    child.setSize({cellSize, cellSize});
  }
  if (glides) {
    std::erase_if(glides_, [pass](const auto& entry) { return entry.second.pass != pass; });
  } else {
    glides_.clear();
  }
  if (gliding_) world().noteAnimating();  // the next frame moves them on
}

}  // namespace engine
