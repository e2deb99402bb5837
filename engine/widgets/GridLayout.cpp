/*
 * Places the active children in rows of cells and, with gliding on, eases each one from where it
 * is drawn to its new cell. Each arrange builds a new list of glides from the previous one,
 * matched by child, and swaps the two at the end, so hidden and removed children drop out.
 */
#include "engine/widgets/GridLayout.h"

#include <algorithm>

#include "engine/anim/Clip.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

// Returns exactly `to` once the time is up or when there is no glide time, so arrange can tell a
// finished glide by comparing the two.
Vec2 GridLayout::along(const Glide& glide, Clock::Micros now) const {
  const Clock::Micros length = Clock::fromSeconds(glideSeconds);
  if (length <= 0 || now - glide.start >= length) return glide.to;
  const float t = applyEase(Ease::InOutQuad,
                            static_cast<float>(now - glide.start) / static_cast<float>(length));
  return {glide.from.x + (glide.to.x - glide.from.x) * t,
          glide.from.y + (glide.to.y - glide.from.y) * t};
}

// The map is built at most once per arrange, on the first child not found at its old place; while
// the order holds it is never needed.
const GridLayout::Glide* GridLayout::lastGlideOf(const Node& child, std::size_t k) {
  if (k < glides_.size() && glides_[k].child.get() == &child) return &glides_[k];
  if (!placesFound_) {
    placesFound_ = true;
    lastPlaces_.clear();
    for (std::size_t i = 0; i < glides_.size(); ++i) {
      if (const Node* n = glides_[i].child.get()) lastPlaces_.emplace(n, i);
    }
  }
  const auto found = lastPlaces_.find(&child);
  return found != lastPlaces_.end() ? &glides_[found->second] : nullptr;
}

void GridLayout::arrange() {
  Node& self = node();
  const int cols = std::max(1, columns);
  int placed = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (self.child(i).activeSelf()) ++placed;
  }
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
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
  // The node's height is left out on purpose: a row added under fitHeight must not count as new
  // cells and cut the glides short.
  const Cells cells{cellSize, cols, spacing, padding, centerRows, size.x};
  const bool sameCells = cells_ == cells;
  cells_ = cells;
  const Clock::Micros now = glides ? services().clock().now() : 0;
  nextGlides_.clear();
  placesFound_ = false;
  gliding_ = false;

  int k = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Node& child = self.child(i);
    if (!child.activeSelf()) continue;
    const int row = k / cols;
    const int col = k % cols;
    const float x = left + static_cast<float>(col) * (cellSize + spacing.x) + cellSize / 2;
    const float y = padding + static_cast<float>(row) * (cellSize + spacing.y) + cellSize / 2;
    Vec2 at{x, y};
    if (glides) {
      const Glide* last = sameCells ? lastGlideOf(child, static_cast<std::size_t>(k)) : nullptr;
      Glide glide = last != nullptr ? *last : Glide{Handle<Node>(child), at, at, now};
      if (glide.to != at) {
        // A child redirected on its way starts from the point it has reached, so it does not jump.
        // This must be worked out before `to` and `start` are overwritten.
        glide.from = along(glide, now);
        glide.to = at;
        glide.start = now;
      }
      at = along(glide, now);
      gliding_ = gliding_ || at != glide.to;
      nextGlides_.push_back(std::move(glide));
    }
    ++k;
    // Here top - padding is the node's top edge, -size.y / 2, from which the glide's y is
    // measured.
    child.setLocalPosition({at.x, top - padding + at.y, child.localPosition().z});
    child.setSize({cellSize, cellSize});
  }
  // With gliding off the new list is empty, so the old glides are forgotten and children are
  // placed at once when gliding is turned on again.
  glides_.swap(nextGlides_);
  if (gliding_) world().noteAnimating();  // the next frame moves them on
}

}  // namespace engine
