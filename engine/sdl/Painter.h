#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/draw/CommandPainter.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Letterbox.h"
#include "engine/draw/PaintPass.h"
#include "engine/draw/PixelBox.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Pictures.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/TextCache.h"

namespace engine {
class Log;
}  // namespace engine

namespace engine::sdl {

// Turns a draw list into pixels on one SDL renderer: rounded rectangles with
// soft edges and borders, pictures, text, and the scroll views' clips, with
// the canvas letterboxed onto the renderer's output. It keeps the textures
// of pictures and texts between frames. The paint pass (engine/draw/
// PaintPass) decides what is drawn where; this holds how.
class Painter final : public CommandPainter {
 public:
  // The bars beside a canvas that does not fill the output.
  static constexpr Color kBars{0.06f, 0.06f, 0.08f, 1};

  // `target`: the ARGB8888 surface a software renderer draws on, if there is
  // one; plain fills and corners then go straight to its pixels. A software
  // renderer of a window finds its window's surface itself. The decoded
  // pictures are kept within `pictureBudget` bytes.
  Painter(SDL_Renderer* renderer, const Resources& resources, Log& log, const FontFiles& fonts = {},
          SDL_Surface* target = nullptr,
          std::uint64_t pictureBudget = limits::kPictureMemoryBudget);
  ~Painter() override;
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the list; the caller presents. On a target that still holds the
  // frame painted before (a software renderer's surface of the same size, or
  // the frame's render target on a graphics card), only where the list
  // differs from that frame's is cleared and painted again, which gives the
  // same pixels as painting the whole list. A renderer's own output is
  // undefined once presented, so there the frame is kept in a texture of the
  // output's size, painted where it changed and copied whole onto the output.
  void paint(const DrawList& list, const Letterbox& box);

  // The next paint paints everything: the target's pixels may be gone.
  void forgetLastFrame() {
    paintedOn_ = nullptr;
    painted_.clear();
  }
  // What the last paint painted of the frame: all of it, or only these areas
  // (none if nothing changed), for a window that presents only those.
  const PaintedAreas& changed() const { return changed_; }
  // The renderer's own output keeps its pixels from one paint to the next
  // (a back buffer that is never swapped): the frame is kept there, not in a
  // render target.
  void keepFrameOnOutput() {
    outputKept_ = true;
    frame_.reset();
    forgetLastFrame();
  }
  // The frame's render target, if the frame is kept in one.
  SDL_Texture* frameTexture() const { return frame_.get(); }

  // Drops every decoded picture: each is read and decoded again when next drawn.
  void forgetPictures() { pictures_.clear(); }
  // Pictures not kept at all are decoded while frames go on (see
  // Pictures::decodeAhead); `arrived` is called on a worker thread when some are.
  void decodePicturesAhead(std::function<void()> arrived) {
    pictures_.decodeAhead(std::move(arrived));
  }
  const Pictures& pictures() const { return pictures_; }

  TextCache& texts() { return texts_; }
  const Fonts& fonts() const { return fonts_; }

 private:
  using Box = PixelBox;
  using Picture = Pictures::Picture;

  void fill(const FillRect& cmd) override;
  void sprite(const SpriteQuad& cmd) override;
  void text(const TextRun& cmd) override;
  void pushClip(const PushClip& cmd) override;
  void popClip(const PopClip& cmd) override;
  void beginWhole() override;
  void beginArea(const PixelBox& area) override;
  void endArea() override;

  // Drawing is clipped to `area` of the output, blended.
  void clipTo(const SDL_Rect& area);
  bool keepsLastFrame(const Letterbox& box, const void* output) const;
  // The render target of the output's size for a renderer's own output;
  // null where the renderer has none.
  SDL_Texture* frameFor(const Letterbox& box);
  void applyClip();

  Box snapped(const Rect& canvasRect) const { return snapToPixels(box_, canvasRect); }
  float radiusFor(const Box& b, float canvasRadius) const {
    return cornerPixels(box_, b, canvasRadius);
  }
  float borderPixels(const Box& b, float canvasWidth) const {
    return engine::borderPixels(box_, b, canvasWidth);
  }
  void shape(const Box& b, float radius, Color color, SDL_Texture* texture, bool opaque = false);
  void border(const Box& b, float radius, float canvasWidth, Color color);
  void rect(float x0, float y0, float x1, float y1, SDL_Color color);
  void fillTarget(float x0, float y0, float x1, float y1, SDL_Color color);
  static Uint32 blend(Uint32 pixel, SDL_Color over, Uint32 alpha);
  // One corner square of a rounded rectangle (or of its border's ring) as
  // rows of coverage, 0..255, in that corner's orientation. Each row is
  // {first covered, first whole, past the last whole, past the last covered}.
  struct CornerShape {
    int radius = 0;
    std::vector<Uint8> cover;
    std::vector<std::array<int, 4>> rows;
  };
  using CornerShapes =
      std::array<CornerShape, 4>;  // top-left, top-right, bottom-left, bottom-right
  const CornerShapes& cornerShapes(int radius, int inner);
  // Where a corner square at (left, top) meets the clip, in the square's own pixels.
  struct Span {
    int x0, y0, x1, y1;
  };
  Span clipped(int left, int top, int size) const;
  Uint32* targetRow(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * target_->pitch);
  }
  void cornerOnTarget(const CornerShape& shape, int left, int top, SDL_Color color);
  void roundedPictureOnTarget(const Box& b, int radius, SDL_Texture* texture, SDL_Color color,
                              bool opaque);
  // The picture at the size it is drawn at, on a software renderer, once
  // that size has held for two frames; the picture itself where it is drawn
  // as it is, or where the budget has no room for the copy.
  SDL_Texture* scaledFor(const std::string& path, Picture& pic, const Box& b);
  void copy(SDL_Texture* texture, const SDL_FRect& to);
  void flushFills();
  // Adds a corner made of rings of (radius, alpha) from the inside out.
  void corner(float cx, float cy, float startAngle,
              const std::vector<std::pair<float, float>>& rings, SDL_Color color,
              const Box* textureBox);
  void flushGeometry(SDL_Texture* texture);
  using CornerMasks = std::array<TexturePtr, 4>;  // top-left, top-right, bottom-left, bottom-right
  const CornerMasks* cornerMasks(int radius, int inner);
  void corners(const Box& b, int radius, int inner, SDL_Color color);
  static SDL_Surface* usableTarget(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  SDL_Surface* given_;   // the target handed in, if any
  SDL_Surface* target_;  // the pixels drawn on in this frame, if they can be
  bool software_ = false;
  Fonts fonts_;
  TextCache texts_;
  Pictures pictures_;
  std::map<std::pair<int, int>, CornerMasks> masks_;
  std::map<std::pair<int, int>, CornerShapes> shapes_;
  std::vector<Uint32> saved_;  // the pixels under a picture's corners
  Letterbox box_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FRect> fills_;  // a run of plain fills of one colour, not yet drawn
  SDL_Color fillColor_{};
  bool renderTargets_ = false;  // the renderer draws into textures
  TexturePtr frame_;            // the frame, on a renderer's own output
  bool outputKept_ = false;     // the renderer's own output holds the frame
  // What the target shows: the commands last painted, where and how.
  std::vector<DrawCommand> painted_;
  const void* paintedOn_ = nullptr;  // the surface or the render target
  PaintedAreas changed_;
  int paintedWidth_ = 0;
  int paintedHeight_ = 0;
  Letterbox paintedBox_;
};

}  // namespace engine::sdl
