#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"

namespace engine {

// Where on the canvas a frame differs from the one before it, for a backend
// that keeps the last frame's pixels and repaints only what changed: the
// commands between the lists' common beginning and common end (of those, when
// as many are left on both sides, only the ones that differ in place), where
// each of them draws (with the cull's allowance of a few pixels), before and
// after. A command that stays the same in its place puts the same pixels
// where no changed command reaches, so nothing else needs painting. No rectangle: nothing changed.
// Past kMaxDamaged rectangles they are taken together; a label that overflows its box, or a change
// over most of the canvas, gives the whole canvas.
inline constexpr std::size_t kMaxDamaged = 4;
std::vector<Rect> damagedAreas(const std::vector<DrawCommand>& before,
                               const std::vector<DrawCommand>& now);

// Where a command may put pixels on the canvas; a clip, its own rectangle.
Rect reachOf(const DrawCommand& command);

}  // namespace engine
