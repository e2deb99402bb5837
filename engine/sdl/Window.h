#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/draw/Letterbox.h"
#include "engine/sdl/KeptBackBuffer.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SdlSession.h"

namespace engine {
class DrawList;
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

class GlRendererProbe;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title;  // the game hands in its name
  // Draw with SDL's software renderer instead of the graphics card (tests,
  // machines without one).
  bool software = false;
  // Keep the graphics card's renderer even where a rasterizer on the
  // processor (llvmpipe) stands behind it, which otherwise gives way to SDL's
  // software renderer (for the benchmarks of that path).
  bool acceleratedOnProcessor = false;
  std::string icon;  // an asset, a PNG shown as the window's icon; none if empty
  // A picture shown for the first time is decoded on worker threads while
  // frames go on, its placeholder drawn until it is there, so that no frame
  // waits for a level's pictures (the game's window); otherwise each frame
  // waits for its pictures (tests that read a frame's pixels).
  bool decodeAhead = false;
  // What OpenGL the display has, asked on a thread while the game started;
  // without it the window makes an OpenGL renderer to find out.
  GlRendererProbe* glProbe = nullptr;
};

// The event a window's painter sends when pictures decoded ahead are there
// to be drawn; it wakes a loop asleep waiting for events.
Uint32 picturesDecodedEvent();

// The game's window: portrait, resizable, drawn at the screen's full pixel
// density, showing the canvas scaled to fit and letterboxed.
class Window {
 public:
  // Throws SdlError if the window or its renderer cannot be made.
  Window(const WindowOptions& options, const Resources& resources, Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Draws the list and shows it; `whole` after the window system asked for a
  // repaint (the window was resized or uncovered), otherwise only what changed.
  // On the window's own surface only the areas painted go to the screen.
  void show(const DrawList& list, bool whole = false);

  // The canvas on the renderer's output as it is now.
  Letterbox letterbox() const;
  // A point in window coordinates (mouse events) on the canvas.
  Vec2 windowToCanvas(float x, float y) const;
  // A finger position (0..1 across the window) on the canvas.
  Vec2 touchToCanvas(float x, float y) const;

  bool vsync() const { return vsync_; }
  Uint32 id() const { return SDL_GetWindowID(window_.get()); }
  SDL_Window* sdlWindow() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  Painter& painter() { return *painter_; }

  // What the last show() put on the output (for tests), as ARGB8888.
  SurfacePtr readPixels() const;

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<KeptBackBuffer> keptBackBuffer_;  // presents what changed, if it can
  bool vsync_ = false;
  bool onSurface_ = false;  // SDL's software renderer, on the window's surface
  std::vector<SDL_Rect> presented_;
};

}  // namespace engine::sdl
