/*
 * Paints draw lists through SDL's software renderer straight into a surface in memory, so savePng
 * can write the pixels without reading them back from a renderer.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/platform/Log.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

CanvasRenderer::CanvasRenderer(const Resources& resources, Log& log, const FontFiles& fonts,
                               std::uint64_t pictureBudget, OutputSize output)
    : log_(log) {
  surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) throw SdlError("cannot make the canvas");
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw SdlError("cannot draw on the canvas");
  painter_ = std::make_unique<Painter>(renderer_.get(), resources, log, fonts, surface_.get(),
                                       pictureBudget);
}

CanvasRenderer::~CanvasRenderer() {
  painter_.reset();  // its textures belong to the renderer
  // The renderer draws into surface_, which is freed only after this body, when the members are
  // destroyed.
  renderer_.reset();
}

void CanvasRenderer::draw(const DrawList& list) {
  painter_->paint(list, Letterbox::fit(surface_->w, surface_->h, list.canvas().h));
  // SDL may queue draw commands; without the flush, surface() and savePng could see pixels from
  // before this list was drawn.
  SDL_RenderFlush(renderer_.get());
}

bool CanvasRenderer::savePng(const std::string& path) const {
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    log_.error("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
