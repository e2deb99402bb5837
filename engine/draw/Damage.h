#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"
#include "engine/platform/Screen.h"

namespace engine {

// Where on the canvas a frame differs from the one before it, for a backend
// that keeps the last frame's pixels and repaints only what changed. The two
// lists are walked side by side: a command in both, in the same order and
// under the same clip, puts the same pixels wherever no other command
// changed; every other one (changed in place, left out, put in, or the same
// under another clip) counts where it draws, with the cull's allowance of a
// few pixels, before and after. No rectangle: nothing changed. Past
// kMaxDamaged rectangles they are taken together; a label that overflows its
// box, or a change over most of the canvas, gives the whole canvas.
inline constexpr std::size_t kMaxDamaged = 4;
std::vector<Rect> damagedAreas(const std::vector<DrawCommand>& before,
                               const std::vector<DrawCommand>& now,
                               const Rect& canvas = kCanvasRect);

// Where a command may put pixels on the canvas; a clip, its own rectangle.
Rect reachOf(const DrawCommand& command);

}  // namespace engine
