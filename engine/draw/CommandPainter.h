#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/PixelBox.h"

namespace engine {

// What a backend does to put a draw list on its output: one call for each
// kind of draw command, and the clearing and clipping of the areas the paint
// pass (engine/draw/PaintPass) repaints. The pass decides what is drawn
// where; a painter holds only the mechanics. A painter that lacks a kind of
// command cannot be made, and a kind of command that this interface lacks
// makes the pass fail to compile.
class CommandPainter {
 public:
  virtual ~CommandPainter() = default;

  virtual void fill(const FillRect& cmd) = 0;
  virtual void sprite(const SpriteQuad& cmd) = 0;
  virtual void text(const TextRun& cmd) = 0;
  // `cmd.rect` is cut to the clip in force; pops match pushes within an area.
  virtual void pushClip(const PushClip& cmd) = 0;
  virtual void popClip(const PopClip& cmd) = 0;

  // The whole output is cleared to the bars and drawing clipped to the canvas.
  virtual void beginWhole() = 0;
  // `area` (whole output pixels, within the canvas) is cleared to the bars
  // and drawing clipped to it.
  virtual void beginArea(const PixelBox& area) = 0;
  // The area or the whole output is done: whatever is held back is drawn.
  virtual void endArea() = 0;

 protected:
  CommandPainter() = default;
  CommandPainter(const CommandPainter&) = default;
  CommandPainter& operator=(const CommandPainter&) = default;
};

}  // namespace engine
