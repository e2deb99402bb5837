/*
 * Turns a command list into painter calls, either once over the whole output or once for each
 * damaged area. The damage between the painted list and the new one decides which; each area then
 * gets its own pass over the full list, between beginArea and endArea, with the letterbox mapping
 * canvas rectangles to output pixels. Nothing is kept between calls, so the caller must pass the
 * list whose pixels the output still holds.
 */
#include "engine/draw/PaintPass.h"

#include <algorithm>
#include <variant>

#include "engine/core/Overloaded.h"
#include "engine/draw/Damage.h"

namespace engine {
namespace {

// Every command of the list through the painter; within an area, what
// cannot reach it is left out, and clips still open at the end are closed.
void drawCommands(CommandPainter& painter, const Letterbox& box,
                  const std::vector<DrawCommand>& commands, const PixelBox* area) {
  const auto reaches = [&](const DrawCommand& command) {
    if (area == nullptr) return true;
    const PixelBox b = snapToPixels(box, reachOf(command));
    // Boxes that only share an edge count as reaching.
    return !(b.x1 < area->x0 || b.y1 < area->y0 || b.x0 > area->x1 || b.y0 > area->y1);
  };
  int open = 0;
  for (const DrawCommand& command : commands) {
    std::visit(Overloaded{
                   [&](const FillRect& cmd) {
                     if (reaches(command)) painter.fill(cmd);
                   },
                   [&](const SpriteQuad& cmd) {
                     if (reaches(command)) painter.sprite(cmd);
                   },
                   [&](const TextRun& cmd) {
                     if (reaches(command)) painter.text(cmd);
                   },
                   [&](const PushClip& cmd) {
                     // Clips go through even when they miss the area: skipping one would leave its
                     // pop to close an outer clip.
                     painter.pushClip(cmd);
                     ++open;
                   },
                   [&](const PopClip& cmd) {
                     if (open == 0) return;
                     painter.popClip(cmd);
                     --open;
                   },
               },
               command);
  }
  for (; open > 0; --open) painter.popClip(PopClip{});
}

}  // namespace

PaintedAreas paintPass(CommandPainter& painter, const Letterbox& box,
                       const std::vector<DrawCommand>& now,
                       const std::vector<DrawCommand>* painted) {
  const std::vector<Rect> areas = painted != nullptr ? damagedAreas(*painted, now, box.canvas())
                                                     : std::vector<Rect>{box.canvas()};
  // A null list lands here too. No damage gives no areas, so the loop below is skipped and the
  // result is not whole, with nothing painted.
  if (areas.size() == 1 && areas.front() == box.canvas()) {
    painter.beginWhole();
    drawCommands(painter, box, now, nullptr);
    painter.endArea();
    return {};
  }
  PaintedAreas result{.whole = false, .areas = {}};
  const Rect canvas = box.canvasArea();
  const PixelBox limit{canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h};
  for (const Rect& area : areas) {
    // Whole output pixels around the area, and one more for soft edges.
    const PixelBox b = snapToPixels(box, area);
    // Held to the canvas, so the extra pixel does not spill onto the bars: 100 to 200 becomes 99
    // to 201.
    const PixelBox grown{std::max(b.x0 - 1, limit.x0), std::max(b.y0 - 1, limit.y0),
                         std::min(b.x1 + 1, limit.x1), std::min(b.y1 + 1, limit.y1)};
    if (grown.x1 <= grown.x0 || grown.y1 <= grown.y0) continue;
    painter.beginArea(grown);
    drawCommands(painter, box, now, &grown);
    painter.endArea();
    result.areas.push_back(grown);
  }
  return result;
}

}  // namespace engine
