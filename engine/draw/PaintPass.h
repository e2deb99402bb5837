#pragma once

#include <vector>

#include "engine/draw/CommandPainter.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Letterbox.h"

namespace engine {

// Paints `now` through a painter on the letterboxed output. When the output
// still shows `painted` (null: it shows nothing known), only where the two
// differ (engine/draw/Damage) is cleared and painted again: each area, in
// whole output pixels and one more for soft edges, is clipped and gets every
// command that reaches it, which gives the pixels of painting the whole list.
// Otherwise the whole output is cleared and the whole list painted.
// Returns what was painted, for a backend that shows only that.
struct PaintedAreas {
  bool whole = true;
  std::vector<PixelBox> areas;  // if not whole: the areas painted, none if nothing changed
};
PaintedAreas paintPass(CommandPainter& painter, const Letterbox& box,
                       const std::vector<DrawCommand>& now,
                       const std::vector<DrawCommand>* painted);

}  // namespace engine
