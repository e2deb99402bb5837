#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "engine/draw/PaintPass.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Where row y of a square of `side` pixels starts.
std::size_t at(int y, int side) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(side);
}

int segmentsFor(float radius) { return std::clamp(static_cast<int>(std::ceil(radius / 3)), 3, 24); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Resources& resources, Log& log,
                 const FontFiles& fonts, SDL_Surface* target, std::uint64_t pictureBudget)
    : renderer_(renderer),
      given_(usableTarget(target)),
      target_(given_),
      fonts_(resources, log, fonts),
      texts_(renderer, fonts_),
      pictures_(renderer, resources, log, pictureBudget) {
  SDL_RendererInfo info{};
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
  software_ = known && std::string(info.name) == "software";
  renderTargets_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// Pixels of 32 bits whose top byte is alpha or unused, reachable without a lock.
SDL_Surface* Painter::usableTarget(SDL_Surface* surface) {
  if (surface == nullptr || SDL_MUSTLOCK(surface) || surface->pixels == nullptr) return nullptr;
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

Painter::~Painter() = default;

void Painter::paint(const DrawList& list, const Letterbox& box) {
  target_ = given_;
  if (target_ == nullptr && software_) {
    // A software renderer of a window draws on the window's surface, which a
    // resize replaces: it is asked for again every frame.
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      target_ = usableTarget(SDL_GetWindowSurface(window));
  }
  SDL_Texture* frame = target_ == nullptr && !outputKept_ ? frameFor(box) : nullptr;
  if (frame != nullptr && SDL_SetRenderTarget(renderer_, frame) != 0) frame = nullptr;
  const void* output = target_ != nullptr ? static_cast<const void*>(target_) : frame;
  if (outputKept_ && target_ == nullptr) output = renderer_;
  const bool kept = keepsLastFrame(box, output);
  box_ = box;
  pictures_.prepare(list, box);
  // A picture that came since the last paint was painted as its placeholder:
  // where it is drawn counts as changed.
  if (kept && !pictures_.came().empty()) {
    for (DrawCommand& command : painted_) {
      auto* quad = std::get_if<SpriteQuad>(&command);
      if (quad != nullptr && quad->sprite && pictures_.came().count(quad->sprite->path) != 0)
        quad->sprite = nullptr;
    }
  }
  changed_ = paintPass(*this, box, list.commands(), kept ? &painted_ : nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame != nullptr) {
    // One copy puts the frame on the output, which holds nothing known.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame, nullptr, nullptr);
  }
  // Only pixels of ours keep what was painted.
  if (output != nullptr) {
    painted_ = list.commands();
  } else {
    painted_.clear();
  }
  paintedOn_ = output;
  paintedWidth_ = box.outputWidth;
  paintedHeight_ = box.outputHeight;
  if (target_ != nullptr) {
    paintedWidth_ = target_->w;
    paintedHeight_ = target_->h;
  }
  paintedBox_ = box;
  texts_.endFrame();
  pictures_.endFrame();
}

// Only pixels of ours hold the last frame: a renderer's own output is
// undefined after it is presented, its render target is not.
bool Painter::keepsLastFrame(const Letterbox& box, const void* output) const {
  if (output == nullptr || output != paintedOn_ || box != paintedBox_) return false;
  if (target_ != nullptr) return target_->w == paintedWidth_ && target_->h == paintedHeight_;
  return box.outputWidth == paintedWidth_ && box.outputHeight == paintedHeight_;
}

SDL_Texture* Painter::frameFor(const Letterbox& box) {
  if (!renderTargets_ || box.outputWidth <= 0 || box.outputHeight <= 0) return nullptr;
  int w = 0;
  int h = 0;
  if (frame_ && SDL_QueryTexture(frame_.get(), nullptr, nullptr, &w, &h) == 0 &&
      w == box.outputWidth && h == box.outputHeight) {
    return frame_.get();
  }
  frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 box.outputWidth, box.outputHeight));
  if (frame_) {
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);  // copied pixel for pixel
  }
  return frame_.get();
}

void Painter::beginWhole() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color bars = toSdl(kBars);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
  SDL_RenderClear(renderer_);
  const Rect canvas = box_.canvasArea();
  clipTo({static_cast<int>(canvas.x), static_cast<int>(canvas.y), static_cast<int>(canvas.w),
          static_cast<int>(canvas.h)});
}

void Painter::beginArea(const PixelBox& area) {
  const SDL_Rect r{static_cast<int>(area.x0), static_cast<int>(area.y0),
                   static_cast<int>(area.x1) - static_cast<int>(area.x0),
                   static_cast<int>(area.y1) - static_cast<int>(area.y0)};
  clipTo(r);
  const SDL_Color bars = toSdl(kBars);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::clipTo(const SDL_Rect& area) {
  clips_.assign(1, area);
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::endArea() { flushFills(); }

// ---------------------------------------------------------------- clips

void Painter::pushClip(const PushClip& cmd) {
  const Box b = snapped(cmd.rect);
  SDL_Rect r{static_cast<int>(b.x0), static_cast<int>(b.y0), static_cast<int>(b.x1 - b.x0),
             static_cast<int>(b.y1 - b.y0)};
  SDL_Rect inside{};
  if (SDL_IntersectRect(&r, &clips_.back(), &inside) == SDL_FALSE) inside = SDL_Rect{0, 0, 0, 0};
  clips_.push_back(inside);
  applyClip();
}

void Painter::popClip(const PopClip& /*cmd*/) {
  if (clips_.size() > 1) clips_.pop_back();
  applyClip();
}

void Painter::applyClip() {
  flushFills();
  const SDL_Rect& r = clips_.back();
  if (r.w <= 0 || r.h <= 0) {
    // An empty clip: SDL would take a zero-sized rectangle as "no clip".
    const SDL_Rect offOutput{box_.outputWidth + 1, box_.outputHeight + 1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &offOutput);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

// ---------------------------------------------------------------- shapes

void Painter::rect(float x0, float y0, float x1, float y1, SDL_Color color) {
  if (x1 <= x0 || y1 <= y0) return;
  if (target_ != nullptr) {
    fillTarget(x0, y0, x1, y1, color);
    return;
  }
  const auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  // Fills of one colour in a row go to the renderer as one batch.
  if (!fills_.empty() && !same(color, fillColor_)) flushFills();
  fillColor_ = color;
  fills_.push_back({x0, y0, x1 - x0, y1 - y0});
}

void Painter::flushFills() {
  if (fills_.empty()) return;
  const SDL_Color c = fillColor_;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // Opaque fills need no blending, which the software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectsF(renderer_, fills_.data(), static_cast<int>(fills_.size()));
  fills_.clear();
}

// Every copy comes after the fills before it.
void Painter::copy(SDL_Texture* texture, const SDL_FRect& to) {
  flushFills();
  SDL_RenderCopyF(renderer_, texture, nullptr, &to);
}

void Painter::corner(float cx, float cy, float startAngle,
                     const std::vector<std::pair<float, float>>& rings, SDL_Color color,
                     const Box* textureBox) {
  const int segments = segmentsFor(rings.back().first);
  auto vertex = [&](float x, float y, float alpha) {
    SDL_Color c = color;
    c.a = static_cast<Uint8>(std::lround(static_cast<float>(color.a) * alpha));
    SDL_FPoint uv{0, 0};
    if (textureBox != nullptr) {  // the soft edge reaches half a pixel out; SDL wants 0..1
      uv = {std::clamp((x - textureBox->x0) / (textureBox->x1 - textureBox->x0), 0.0f, 1.0f),
            std::clamp((y - textureBox->y0) / (textureBox->y1 - textureBox->y0), 0.0f, 1.0f)};
    }
    vertices_.push_back({{x, y}, c, uv});
    return static_cast<int>(vertices_.size()) - 1;
  };
  // A ring of radius 0 is the centre alone: the next ring is a fan around it.
  std::vector<int> inner;
  for (const auto& [radius, alpha] : rings) {
    std::vector<int> ring;
    if (radius <= 0) {
      ring.push_back(vertex(cx, cy, alpha));
    } else {
      for (int i = 0; i <= segments; ++i) {
        const float a =
            startAngle + kQuarterTurn * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back(vertex(cx + std::cos(a) * radius, cy + std::sin(a) * radius, alpha));
      }
    }
    if (!inner.empty()) {
      for (std::size_t i = 0; i < static_cast<std::size_t>(segments); ++i) {
        const int in0 = inner[inner.size() == 1 ? 0 : i];
        const int in1 = inner[inner.size() == 1 ? 0 : i + 1];
        const int out0 = ring[i];
        const int out1 = ring[i + 1];
        indices_.insert(indices_.end(), {in0, out0, out1});
        // Not as a pair sharing its first corner: SDL's software renderer
        // would take such a pair for a rectangle.
        if (in0 != in1) indices_.insert(indices_.end(), {out1, in1, in0});
      }
    }
    inner = std::move(ring);
  }
}

void Painter::flushGeometry(SDL_Texture* texture) {
  flushFills();
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

// A rounded rectangle: the straight middle as plain rectangles (quick on
// every renderer) and the four corners as fans with a one-pixel soft edge.
// With a texture, everything is textured geometry stretched over the box.
void Painter::shape(const Box& b, float r, Color color, SDL_Texture* texture, bool opaque) {
  const SDL_Color c = toSdl(color);
  if (c.a == 0 || b.x1 <= b.x0 || b.y1 <= b.y0) return;
  if (texture == nullptr) {
    // In bands across, between the corners and below them: every row of the
    // box is filled once (the software renderer pays for each row of a fill).
    rect(b.x0 + r, b.y0, b.x1 - r, b.y0 + r, c);
    rect(b.x0, b.y0 + r, b.x1, b.y1 - r, c);
    rect(b.x0 + r, b.y1 - r, b.x1 - r, b.y1, c);
  } else if (r <= 0) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture,
                            opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect to{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    copy(texture, to);
    return;
  } else if (target_ != nullptr) {
    roundedPictureOnTarget(b, static_cast<int>(r), texture, c, opaque);
    return;
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // the soft corners
    auto quad = [&](float x0, float y0, float x1, float y1) {
      if (x1 <= x0 || y1 <= y0) return;
      const int at = static_cast<int>(vertices_.size());
      for (const SDL_FPoint p :
           {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}}) {
        vertices_.push_back({p, c, {(p.x - b.x0) / (b.x1 - b.x0), (p.y - b.y0) / (b.y1 - b.y0)}});
      }
      indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    };
    quad(b.x0 + r, b.y0, b.x1 - r, b.y1);
    quad(b.x0, b.y0 + r, b.x0 + r, b.y1 - r);
    quad(b.x1 - r, b.y0 + r, b.x1, b.y1 - r);
  }
  if (r <= 0) return;
  if (texture == nullptr) {
    corners(b, static_cast<int>(r), 0, c);
    return;
  }
  const std::vector<std::pair<float, float>> rings{
      {0.0f, 1.0f}, {std::max(r - 0.5f, 0.0f), 1.0f}, {r + 0.5f, 0.0f}};
  corner(b.x0 + r, b.y0 + r, 2 * kQuarterTurn, rings, c, &b);
  corner(b.x1 - r, b.y0 + r, 3 * kQuarterTurn, rings, c, &b);
  corner(b.x1 - r, b.y1 - r, 0, rings, c, &b);
  corner(b.x0 + r, b.y1 - r, kQuarterTurn, rings, c, &b);
  flushGeometry(texture);
}

// An outline just inside the box that follows its corners.
void Painter::border(const Box& b, float r, float canvasWidth, Color color) {
  const SDL_Color c = toSdl(color);
  if (canvasWidth <= 0 || c.a == 0) return;
  const float w = borderPixels(b, canvasWidth);
  // Top and bottom run between the corners; the sides fill what is left.
  const float side = std::max(r, w);
  rect(b.x0 + r, b.y0, b.x1 - r, b.y0 + w, c);
  rect(b.x0 + r, b.y1 - w, b.x1 - r, b.y1, c);
  rect(b.x0, b.y0 + side, b.x0 + w, b.y1 - side, c);
  rect(b.x1 - w, b.y0 + side, b.x1, b.y1 - side, c);
  if (r <= 0) return;
  if (w > r) {  // a border wider than the rounding: the sides reach down to the corners
    rect(b.x0, b.y0 + r, b.x0 + r, b.y0 + w, c);
    rect(b.x1 - r, b.y0 + r, b.x1, b.y0 + w, c);
    rect(b.x0, b.y1 - w, b.x0 + r, b.y1 - r, c);
    rect(b.x1 - r, b.y1 - w, b.x1, b.y1 - r, c);
  }
  corners(b, static_cast<int>(r), static_cast<int>(std::max(r - w, 0.0f)), c);
}

// The four corners of a quarter disc of `radius` (or of a ring from `inner`
// out), made once per size: how much of each pixel the shape covers, by 4 x 4
// samples, and each row's covered and whole pixels.
const Painter::CornerShapes& Painter::cornerShapes(int radius, int inner) {
  const auto key = std::make_pair(radius, inner);
  if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
  if (shapes_.size() >= 64) shapes_.clear();
  constexpr int kSamples = 4;  // per side of a pixel
  const auto r = static_cast<float>(radius);
  const auto ri = static_cast<float>(inner);
  const auto side = static_cast<std::size_t>(radius);
  std::vector<Uint8> topLeft(side * side);
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      int covered = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          // The circle's centre is the bottom-right corner of the square.
          const float dx = r - (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSamples);
          const float dy = r - (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSamples);
          const float d = std::sqrt(dx * dx + dy * dy);
          covered += d <= r && d >= ri ? 1 : 0;
        }
      }
      topLeft[static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)] =
          static_cast<Uint8>(covered * 255 / (kSamples * kSamples));
    }
  }
  CornerShapes made;
  for (int corner = 0; corner < 4; ++corner) {
    CornerShape& shape = made[static_cast<std::size_t>(corner)];
    shape.radius = radius;
    shape.cover.resize(side * side);
    shape.rows.resize(side);
    for (int y = 0; y < radius; ++y) {
      // The others are the top-left one mirrored.
      const int cy = corner >= 2 ? radius - 1 - y : y;
      Uint8* row = &shape.cover[static_cast<std::size_t>(y) * side];
      for (int x = 0; x < radius; ++x) {
        const int cx = corner == 1 || corner == 3 ? radius - 1 - x : x;
        row[x] = topLeft[static_cast<std::size_t>(cy) * side + static_cast<std::size_t>(cx)];
      }
      int first = 0;
      while (first < radius && row[first] == 0) ++first;
      int end = radius;
      while (end > first && row[end - 1] == 0) --end;
      int whole = first;
      while (whole < end && row[whole] != 255) ++whole;
      int wholeEnd = whole;
      while (wholeEnd < end && row[wholeEnd] == 255) ++wholeEnd;
      // Whole pixels count as a run only where nothing partial lies between them.
      if (std::any_of(row + wholeEnd, row + end, [](Uint8 v) { return v == 255; }))
        whole = wholeEnd = first;
      shape.rows[static_cast<std::size_t>(y)] = {first, whole, wholeEnd, end};
    }
  }
  return shapes_.emplace(key, std::move(made)).first->second;
}

// The four corners as textures of their coverage, plain copies to draw on
// any renderer (the software renderer would flip a texture through a new
// surface on every copy).
const Painter::CornerMasks* Painter::cornerMasks(int radius, int inner) {
  const auto key = std::make_pair(radius, inner);
  if (auto it = masks_.find(key); it != masks_.end()) return &it->second;
  if (masks_.size() >= 64) masks_.clear();
  const CornerShapes& shapes = cornerShapes(radius, inner);
  CornerMasks made;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    const std::vector<Uint8>& cover = shapes[corner].cover;
    for (int y = 0; y < radius; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < radius; ++x) {
        row[x] = 0x00ffffffu | (Uint32{cover[at(y, radius) + static_cast<std::size_t>(x)]} << 24);
      }
    }
    auto& texture = made[corner];
    texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Drawn pixel for pixel: filtering would only blur the mask's edge into a seam.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  }
  return &masks_.emplace(key, std::move(made)).first->second;
}

Painter::Span Painter::clipped(int left, int top, int size) const {
  const SDL_Rect& clip = clips_.back();
  return {std::max(0, clip.x - left), std::max(0, clip.y - top),
          std::min(size, clip.x + clip.w - left), std::min(size, clip.y + clip.h - top)};
}

// A corner mixed into the target's pixels: the whole pixels of each row stored
// as one run, the partly covered ones blended.
void Painter::cornerOnTarget(const CornerShape& shape, int left, int top, SDL_Color c) {
  const int radius = shape.radius;
  const Span in = clipped(left, top, radius);
  const Uint32 value = 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  for (int y = in.y0; y < in.y1; ++y) {
    Uint32* pixels = targetRow(top + y) + left;
    const Uint8* cover = &shape.cover[at(y, radius)];
    const auto& [first, whole, wholeEnd, end] = shape.rows[static_cast<std::size_t>(y)];
    auto mix = [&](int from, int to) {
      for (int x = std::max(from, in.x0); x < std::min(to, in.x1); ++x) {
        const Uint32 a = (Uint32{cover[x]} * c.a + 127) / 255;
        if (a == 255)
          pixels[x] = value;
        else if (a != 0)
          pixels[x] = blend(pixels[x], c, a);
      }
    };
    mix(first, whole);
    if (c.a == 255) {
      const int from = std::max(whole, in.x0);
      const int to = std::min(wholeEnd, in.x1);
      if (from < to) std::fill_n(pixels + from, to - from, value);
    } else {
      mix(whole, wholeEnd);
    }
    mix(wholeEnd, end);
  }
}

void Painter::corners(const Box& b, int radius, int inner, SDL_Color c) {
  const auto r = static_cast<float>(radius);
  const SDL_FPoint places[] = {
      {b.x0, b.y0}, {b.x1 - r, b.y0}, {b.x0, b.y1 - r}, {b.x1 - r, b.y1 - r}};
  if (target_ != nullptr) {
    SDL_RenderFlush(renderer_);
    const CornerShapes& shapes = cornerShapes(radius, inner);
    for (std::size_t corner = 0; corner < 4; ++corner) {
      cornerOnTarget(shapes[corner], static_cast<int>(places[corner].x),
                     static_cast<int>(places[corner].y), c);
    }
    return;
  }
  const CornerMasks* masks = cornerMasks(radius, inner);
  if (masks == nullptr) return;
  for (std::size_t i = 0; i < 4; ++i) {
    SDL_Texture* mask = (*masks)[i].get();
    SDL_SetTextureColorMod(mask, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(mask, c.a);
    copy(mask, {places[i].x, places[i].y, r, r});
  }
}

// A picture with rounded corners on a canvas of known pixels: the picture
// drawn square, then each corner pixel that the rounding does not wholly
// cover mixed back towards what was under it.
void Painter::roundedPictureOnTarget(const Box& b, int radius, SDL_Texture* texture, SDL_Color c,
                                     bool opaque) {
  SDL_RenderFlush(renderer_);
  const int places[4][2] = {{static_cast<int>(b.x0), static_cast<int>(b.y0)},
                            {static_cast<int>(b.x1) - radius, static_cast<int>(b.y0)},
                            {static_cast<int>(b.x0), static_cast<int>(b.y1) - radius},
                            {static_cast<int>(b.x1) - radius, static_cast<int>(b.y1) - radius}};
  const CornerShapes& shapes = cornerShapes(radius, 0);
  const auto square = static_cast<std::size_t>(radius) * static_cast<std::size_t>(radius);
  saved_.resize(4 * square);
  // Calls f(x, y, pixel, saved) for the pixels of a corner left partly uncovered.
  auto uncovered = [&](std::size_t corner, auto f) {
    const CornerShape& shape = shapes[corner];
    const Span in = clipped(places[corner][0], places[corner][1], radius);
    for (int y = in.y0; y < in.y1; ++y) {
      Uint32* pixels = targetRow(places[corner][1] + y) + places[corner][0];
      Uint32* kept = &saved_[corner * square + at(y, radius)];
      const auto& row = shape.rows[static_cast<std::size_t>(y)];
      for (int x = in.x0; x < in.x1; ++x) {
        if (x == row[1] && row[2] > row[1]) x = row[2];  // the whole ones stay the picture's
        if (x >= in.x1) break;
        f(shape.cover[at(y, radius) + static_cast<std::size_t>(x)], pixels[x], kept[x]);
      }
    }
  };
  for (std::size_t corner = 0; corner < 4; ++corner)
    uncovered(corner, [](Uint8, Uint32 pixel, Uint32& kept) { kept = pixel; });
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  copy(texture, {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
  SDL_RenderFlush(renderer_);
  for (std::size_t corner = 0; corner < 4; ++corner) {
    uncovered(corner, [](Uint8 keep, Uint32& pixel, Uint32 under) {
      const SDL_Color u{static_cast<Uint8>(under >> 16), static_cast<Uint8>(under >> 8),
                        static_cast<Uint8>(under), static_cast<Uint8>(under >> 24)};
      pixel = blend(pixel, u, 255u - keep);
    });
  }
}

void Painter::fill(const FillRect& cmd) {
  const Box b = snapped(cmd.rect);
  const float r = radiusFor(b, cmd.cornerRadius);
  const float w = borderPixels(b, cmd.borderWidth);
  if (w > 0 && cmd.color.a >= 1 && cmd.borderColor.a >= 1 &&
      w < std::min(b.x1 - b.x0, b.y1 - b.y0) / 2) {
    // Both opaque: the border's colour fills the whole shape, the fill the
    // shape inside it. Fewer and longer fills than drawing the outline.
    shape(b, r, cmd.borderColor, nullptr);
    shape({b.x0 + w, b.y0 + w, b.x1 - w, b.y1 - w}, std::max(r - w, 0.0f), cmd.color, nullptr);
    return;
  }
  shape(b, r, cmd.color, nullptr);
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

void Painter::sprite(const SpriteQuad& cmd) {
  Box b = snapped(cmd.rect);
  Picture* pic = cmd.sprite ? pictures_.get(cmd.sprite->path) : nullptr;
  if (pic == nullptr) {  // a missing picture shows as its tint, so the layout stays readable
    const float r = radiusFor(b, cmd.cornerRadius);
    shape(b, r, cmd.color, nullptr);
    border(b, r, cmd.borderWidth, cmd.borderColor);
    return;
  }
  if (cmd.preserveAspect) b = fitPicture(b, pic->source.width, pic->source.height);
  const float r = radiusFor(b, cmd.cornerRadius);
  // Geometry samples the picture itself; a plain copy can take it at its size.
  SDL_Texture* texture =
      r <= 0 || target_ != nullptr ? scaledFor(cmd.sprite->path, *pic, b) : pic->texture.get();
  shape(b, r, cmd.color, texture, pic->opaque);
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

// SDL's software renderer scales a picture through new surfaces on every
// copy; scaled once, it is a plain copy. The same scaling gives the same
// pixels, so this is done only where the copy is not clipped (a clipped one
// is scaled from the part that shows).
SDL_Texture* Painter::scaledFor(const std::string& path, Picture& pic, const Box& b) {
  SDL_Texture* original = pic.texture.get();
  const PictureSize drawn{static_cast<int>(b.x1 - b.x0), static_cast<int>(b.y1 - b.y0)};
  const SDL_Rect& clip = clips_.back();
  const bool inside = b.x0 >= static_cast<float>(clip.x) && b.y0 >= static_cast<float>(clip.y) &&
                      b.x1 <= static_cast<float>(clip.x + clip.w) &&
                      b.y1 <= static_cast<float>(clip.y + clip.h);
  if (!software_ || !inside || drawn.empty() || drawn == pic.size) return original;
  if (pic.scaled && pic.scaledSize == drawn) return pic.scaled.get();
  // A size that changes every frame (a zoom) is not worth keeping.
  const bool steady = pic.asked == drawn;
  pic.asked = drawn;
  if (!steady) return original;
  Uint32 format = 0;
  if (SDL_QueryTexture(original, &format, nullptr, nullptr, nullptr) != 0) return original;
  // The copy counts against the pictures' budget, in place of the one before.
  pic.scaled.reset();
  pic.scaledSize = {};
  if (!pictures_.recount(path, pic.size.bytes() + drawn.bytes())) {
    pictures_.recount(path, Pictures::bytesOf(pic));
    return original;
  }
  TexturePtr scaled(
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, drawn.width, drawn.height));
  flushFills();
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  const bool targeted = scaled && SDL_SetRenderTarget(renderer_, scaled.get()) == 0;
  int copied = -1;
  if (targeted) {
    SDL_SetTextureColorMod(original, 255, 255, 255);
    SDL_SetTextureAlphaMod(original, 255);
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    copied = SDL_RenderCopy(renderer_, original, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, output);
    applyClip();
  }
  if (copied != 0) {
    pictures_.recount(path, Pictures::bytesOf(pic));
    return original;
  }
  pic.scaled = std::move(scaled);
  pic.scaledSize = drawn;
  return pic.scaled.get();
}

// Each line where the engine laid it out: rendered at the fitted size in
// output pixels and placed in its line's rectangle by the label's alignment.
// The typeface's widths at the output size differ from the canvas size's by a
// pixel or two; a line that comes out wider than its rectangle is narrowed to it.
void Painter::text(const TextRun& cmd) {
  const float sx = cmd.scale.x;
  const float sy = cmd.scale.y;
  if (std::fabs(sx) < 1e-3f || std::fabs(sy) < 1e-3f || cmd.color.a <= 0) return;
  const SDL_Color c = toSdl(cmd.color);
  const int pixelSize =
      static_cast<int>(std::lround(static_cast<float>(cmd.layout.fontSize) * box_.scale));
  for (std::size_t i = 0; i < cmd.layout.lines.size(); ++i) {
    const std::string& line = cmd.layout.lines[i].text;
    if (line.empty()) continue;
    const TextKey key{line, pixelSize, cmd.bold,
                      (static_cast<Uint32>(c.r) << 16) | (static_cast<Uint32>(c.g) << 8) | c.b};
    const TextCache::Entry* entry = texts_.get(key);
    if (entry == nullptr) continue;
    const Rect place = box_.toOutput(lineRect(cmd, i));
    const float w =
        std::min(static_cast<float>(entry->width) * std::fabs(sx), std::max(place.w, 1.0f));
    const float h = static_cast<float>(entry->height) * std::fabs(sy);
    const float x = cmd.hAlign == HAlign::Left    ? place.x
                    : cmd.hAlign == HAlign::Right ? place.x + place.w - w
                                                  : place.x + (place.w - w) / 2;
    SDL_FRect to{x, place.y + (place.h - h) / 2, w, h};
    if (sx == 1 && sy == 1) {  // unscaled text lands on whole pixels, crisp
      to.x = std::round(to.x);
      to.y = std::round(to.y);
    }
    SDL_SetTextureAlphaMod(entry->texture.get(), c.a);
    copy(entry->texture.get(), to);
  }
}

// SDL's software fill writes every row past the cache, which makes many small
// fills slow; on a canvas of known pixels plain stores are several times quicker.
void Painter::fillTarget(float x0, float y0, float x1, float y1, SDL_Color c) {
  SDL_RenderFlush(renderer_);  // whatever SDL still holds goes first
  const SDL_Rect& clip = clips_.back();
  const int left = std::max(static_cast<int>(std::lround(x0)), clip.x);
  const int top = std::max(static_cast<int>(std::lround(y0)), clip.y);
  const int right = std::min(static_cast<int>(std::lround(x1)), clip.x + clip.w);
  const int bottom = std::min(static_cast<int>(std::lround(y1)), clip.y + clip.h);
  if (left >= right || top >= bottom) return;
  auto* pixels = static_cast<Uint8*>(target_->pixels);
  const auto width = static_cast<std::size_t>(right - left);
  const Uint32 value = 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  for (int y = top; y < bottom; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target_->pitch) + left;
    if (c.a == 255) {
      std::fill_n(row, width, value);
    } else {
      // A shade mostly lies over runs of one colour: each is mixed once.
      Uint32 under = row[0];
      Uint32 mixed = blend(under, c, c.a);
      for (std::size_t i = 0; i < width; ++i) {
        if (row[i] != under) {
          under = row[i];
          mixed = blend(under, c, c.a);
        }
        row[i] = mixed;
      }
    }
  }
}

// `over` at `alpha` (0..255) over an ARGB8888 pixel.
Uint32 Painter::blend(Uint32 d, SDL_Color over, Uint32 alpha) {
  const Uint32 keep = 255 - alpha;
  const Uint32 r = (over.r * alpha + ((d >> 16) & 0xff) * keep + 127) / 255;
  const Uint32 g = (over.g * alpha + ((d >> 8) & 0xff) * keep + 127) / 255;
  const Uint32 b = (over.b * alpha + (d & 0xff) * keep + 127) / 255;
  const Uint32 a = alpha + (((d >> 24) & 0xff) * keep + 127) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace engine::sdl
