#include "engine/sdl/Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kKeepPictureFrames = 600;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

int segmentsFor(float radius) { return std::clamp(static_cast<int>(std::ceil(radius / 3)), 3, 24); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Resources& resources, Log& log, const FontFiles& fonts)
    : renderer_(renderer), resources_(resources), log_(log), fonts_(resources, log, fonts),
      texts_(renderer, fonts_) {}

Painter::~Painter() = default;

void Painter::paint(const DrawList& list, const Letterbox& box) {
  box_ = box;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color bars = toSdl(kBars);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // Nothing is drawn on the bars: the canvas is the outermost clip.
  const Rect area = box.canvasArea();
  clips_.assign(1, SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                            static_cast<int>(area.h)});
  applyClip();
  for (const DrawCommand& command : list.commands()) {
    std::visit(
        [this](const auto& cmd) {
          using T = std::decay_t<decltype(cmd)>;
          if constexpr (std::is_same_v<T, FillRect>) fill(cmd);
          if constexpr (std::is_same_v<T, SpriteQuad>) sprite(cmd);
          if constexpr (std::is_same_v<T, TextRun>) text(cmd);
          if constexpr (std::is_same_v<T, PushClip>) pushClip(cmd.rect);
          if constexpr (std::is_same_v<T, PopClip>) popClip();
        },
        command);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
  forgetUnused();
}

// ---------------------------------------------------------------- clips

void Painter::pushClip(const Rect& canvasClip) {
  const Box b = snapped(canvasClip);
  SDL_Rect r{static_cast<int>(b.x0), static_cast<int>(b.y0), static_cast<int>(b.x1 - b.x0),
             static_cast<int>(b.y1 - b.y0)};
  SDL_Rect inside{};
  if (SDL_IntersectRect(&r, &clips_.back(), &inside) == SDL_FALSE) inside = SDL_Rect{0, 0, 0, 0};
  clips_.push_back(inside);
  applyClip();
}

void Painter::popClip() {
  if (clips_.size() > 1) clips_.pop_back();
  applyClip();
}

void Painter::applyClip() {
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

Painter::Box Painter::snapped(const Rect& canvasRect) const {
  const Rect r = box_.toOutput(canvasRect);
  return {std::round(r.x), std::round(r.y), std::round(r.x + r.w), std::round(r.y + r.h)};
}

float Painter::radiusFor(const Box& b, float canvasRadius) const {
  const float limit = std::min(b.x1 - b.x0, b.y1 - b.y0) / 2;
  return std::clamp(std::round(canvasRadius * box_.scale), 0.0f, std::max(limit, 0.0f));
}

void Painter::rect(float x0, float y0, float x1, float y1, SDL_Color color) {
  if (x1 <= x0 || y1 <= y0) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::corner(float cx, float cy, float startAngle, const std::vector<std::pair<float, float>>& rings,
                     SDL_Color color, const Box* textureBox) {
  const int segments = segmentsFor(rings.back().first);
  auto vertex = [&](float x, float y, float alpha) {
    SDL_Color c = color;
    c.a = static_cast<Uint8>(std::lround(color.a * alpha));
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
        const float a = startAngle + kQuarterTurn * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back(vertex(cx + std::cos(a) * radius, cy + std::sin(a) * radius, alpha));
      }
    }
    if (!inner.empty()) {
      for (int i = 0; i < segments; ++i) {
        const int in0 = inner[inner.size() == 1 ? 0 : static_cast<std::size_t>(i)];
        const int in1 = inner[inner.size() == 1 ? 0 : static_cast<std::size_t>(i + 1)];
        const int out0 = ring[static_cast<std::size_t>(i)];
        const int out1 = ring[static_cast<std::size_t>(i + 1)];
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
void Painter::shape(const Box& b, float r, Color color, SDL_Texture* texture) {
  const SDL_Color c = toSdl(color);
  if (c.a == 0 || b.x1 <= b.x0 || b.y1 <= b.y0) return;
  if (texture == nullptr) {
    rect(b.x0 + r, b.y0, b.x1 - r, b.y1, c);
    rect(b.x0, b.y0 + r, b.x0 + r, b.y1 - r, c);
    rect(b.x1 - r, b.y0 + r, b.x1, b.y1 - r, c);
  } else if (r <= 0) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect to{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    return;
  } else {
    auto quad = [&](float x0, float y0, float x1, float y1) {
      if (x1 <= x0 || y1 <= y0) return;
      const int at = static_cast<int>(vertices_.size());
      for (const SDL_FPoint p : {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}}) {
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
  const float half = std::min(b.x1 - b.x0, b.y1 - b.y0) / 2;
  const float w = std::clamp(std::round(canvasWidth * box_.scale), 1.0f, std::max(half, 1.0f));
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

// Quarter discs (or rings from `inner` out) as textures of their coverage,
// made once per size: exact soft edges, and quick to draw on any renderer.
SDL_Texture* Painter::cornerMask(int radius, int inner) {
  const auto key = std::make_pair(radius, inner);
  if (auto it = masks_.find(key); it != masks_.end()) return it->second.get();
  if (masks_.size() >= 64) masks_.clear();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  constexpr int kSamples = 4;  // per side of a pixel
  const auto r = static_cast<float>(radius);
  const auto ri = static_cast<float>(inner);
  for (int y = 0; y < radius; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < radius; ++x) {
      int covered = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          // The circle's centre is the mask's bottom-right corner.
          const float dx = r - (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSamples);
          const float dy = r - (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSamples);
          const float d = std::sqrt(dx * dx + dy * dy);
          covered += d <= r && d >= ri ? 1 : 0;
        }
      }
      const auto alpha = static_cast<Uint8>(covered * 255 / (kSamples * kSamples));
      row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return masks_.emplace(key, std::move(texture)).first->second.get();
}

void Painter::corners(const Box& b, int radius, int inner, SDL_Color c) {
  SDL_Texture* mask = cornerMask(radius, inner);
  if (mask == nullptr) return;
  SDL_SetTextureColorMod(mask, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(mask, c.a);
  const auto r = static_cast<float>(radius);
  const struct {
    float x, y;
    int flip;
  } places[] = {{b.x0, b.y0, SDL_FLIP_NONE},
                {b.x1 - r, b.y0, SDL_FLIP_HORIZONTAL},
                {b.x0, b.y1 - r, SDL_FLIP_VERTICAL},
                {b.x1 - r, b.y1 - r, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}};
  for (const auto& p : places) {
    const SDL_FRect to{p.x, p.y, r, r};
    SDL_RenderCopyExF(renderer_, mask, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(p.flip));
  }
}

void Painter::fill(const FillRect& cmd) {
  const Box b = snapped(cmd.rect);
  const float r = radiusFor(b, cmd.cornerRadius);
  shape(b, r, cmd.color, nullptr);
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

void Painter::sprite(const SpriteQuad& cmd) {
  Box b = snapped(cmd.rect);
  Picture* pic = cmd.sprite ? picture(cmd.sprite->path) : nullptr;
  if (pic == nullptr) {  // a missing picture shows as its tint, so the layout stays readable
    const float r = radiusFor(b, cmd.cornerRadius);
    shape(b, r, cmd.color, nullptr);
    border(b, r, cmd.borderWidth, cmd.borderColor);
    return;
  }
  if (cmd.preserveAspect && pic->width > 0 && pic->height > 0) {
    const float w = b.x1 - b.x0;
    const float h = b.y1 - b.y0;
    const float fit = std::min(w / static_cast<float>(pic->width), h / static_cast<float>(pic->height));
    const float fw = std::round(static_cast<float>(pic->width) * fit);
    const float fh = std::round(static_cast<float>(pic->height) * fit);
    const float x0 = std::round(b.x0 + (w - fw) / 2);
    const float y0 = std::round(b.y0 + (h - fh) / 2);
    b = {x0, y0, x0 + fw, y0 + fh};
  }
  const float r = radiusFor(b, cmd.cornerRadius);
  shape(b, r, cmd.color, pic->texture.get());
  border(b, r, cmd.borderWidth, cmd.borderColor);
}

void Painter::text(const TextRun& cmd) {
  const float sx = cmd.scale.x;
  const float sy = cmd.scale.y;
  if (std::fabs(sx) < 1e-3f || std::fabs(sy) < 1e-3f || cmd.color.a <= 0) return;
  const Rect out = box_.toOutput(cmd.rect);
  // Laid out at the label's own size in its unscaled rectangle, then scaled.
  const float width = out.w / sx;
  const float height = out.h / sy;
  TextKey key{cmd.text, static_cast<int>(std::lround(cmd.fontSize * box_.scale)), cmd.bold,
              cmd.wrap ? std::max(1, static_cast<int>(std::floor(width + 0.5f))) : 0, cmd.hAlign};
  const TextCache::Entry* entry = texts_.get(key);
  if (entry == nullptr) return;
  const auto bw = static_cast<float>(entry->width);
  const auto bh = static_cast<float>(entry->height);
  const float x = cmd.hAlign == HAlign::Left ? -width / 2 : cmd.hAlign == HAlign::Right ? width / 2 - bw : -bw / 2;
  const float y = cmd.vAlign == VAlign::Top ? -height / 2 : cmd.vAlign == VAlign::Bottom ? height / 2 - bh : -bh / 2;
  const float cx = out.x + out.w / 2;
  const float cy = out.y + out.h / 2;
  SDL_FRect to{cx + x * sx, cy + y * sy, bw * sx, bh * sy};
  if (sx == 1 && sy == 1) {  // unscaled text lands on whole pixels, crisp
    to.x = std::round(to.x);
    to.y = std::round(to.y);
  }
  const SDL_Color c = toSdl(cmd.color);
  SDL_SetTextureColorMod(entry->texture.get(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture.get(), c.a);
  SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &to);
}

// ---------------------------------------------------------------- pictures

Painter::Picture* Painter::picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (missing_.count(path) != 0) return nullptr;
  SurfacePtr surface;
  if (auto bytes = resources_.read(path)) {
    surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  }
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) {
    missing_.insert(path);
    log_.warning("cannot show the picture " + path + (surface ? ": " : ": not readable, ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Picture& pic = pictures_[path];
  pic.texture = std::move(texture);
  pic.width = surface->w;
  pic.height = surface->h;
  pic.lastUsed = frame_;
  return &pic;
}

void Painter::forgetUnused() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    it = frame_ - it->second.lastUsed > kKeepPictureFrames ? pictures_.erase(it) : std::next(it);
  }
}

}  // namespace engine::sdl
