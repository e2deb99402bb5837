#pragma once

#include <cstdint>
#include <string>

#include "engine/resources/PackLimits.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SdlSession.h"

namespace engine {
class DrawList;
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

// Draws a list with SDL's software renderer, off screen (no window or
// display is needed), onto an output of its own size: by default the whole
// 1080 x 1920 canvas; another shows the list's canvas fitted into it, as a
// screen of that size would.
struct OutputSize {
  int width = static_cast<int>(kCanvasWidth);
  int height = static_cast<int>(kCanvasHeight);
};
class CanvasRenderer {
 public:
  CanvasRenderer(const Resources& resources, Log& log, const FontFiles& fonts = {},
                 std::uint64_t pictureBudget = limits::kPictureMemoryBudget,
                 OutputSize output = {});
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Draws the list; the pixels stay in surface() until the next draw.
  void draw(const DrawList& list);
  SDL_Surface* surface() const { return surface_.get(); }
  Painter& painter() { return *painter_; }

  // Writes the canvas as a PNG file; false (and a line in the log) if it cannot.
  bool savePng(const std::string& path) const;

 private:
  Log& log_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine::sdl
