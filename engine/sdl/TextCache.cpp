#include "engine/sdl/TextCache.h"

#include <algorithm>

#include "engine/sdl/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 120;  // unused this long, a text is dropped
constexpr std::size_t kMostEntries = 1024;

int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0;
  int h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Cuts a word wider than a line into pieces that fit, by code points.
void breakWord(TTF_Font* font, const std::string& word, int wrapWidth,
               std::vector<std::string>& lines, std::string& line) {
  const std::u32string points = text::decode(word);
  std::u32string piece;
  for (char32_t c : points) {
    std::u32string longer = piece + c;
    if (!piece.empty() && widthOf(font, text::encode(longer)) > wrapWidth) {
      lines.push_back(text::encode(piece));
      longer = std::u32string(1, c);
    }
    piece = std::move(longer);
  }
  line = text::encode(piece);
}

}  // namespace

std::vector<std::string> layoutLines(TTF_Font* font, const std::string& s, int wrapWidth) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : text::split(s, "\n")) {
    if (wrapWidth <= 0 || widthOf(font, paragraph) <= wrapWidth) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    for (const std::string& word : text::split(paragraph, " ")) {
      if (word.empty()) continue;
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (widthOf(font, candidate) <= wrapWidth) {
        line = candidate;
        continue;
      }
      if (!line.empty()) lines.push_back(line);
      line.clear();
      if (widthOf(font, word) <= wrapWidth) {
        line = word;
      } else {
        breakWord(font, word, wrapWidth, lines, line);
      }
    }
    lines.push_back(line);
  }
  return lines;
}

SurfacePtr TextCache::render(const TextKey& key) {
  TTF_Font* font = fonts_.get(key.pixelSize, key.bold);
  if (font == nullptr) return nullptr;
  const std::vector<std::string> lines = layoutLines(font, key.text, key.wrapWidth);
  const SDL_Color ink{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                      static_cast<Uint8>(key.rgb), 255};
  std::vector<SurfacePtr> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    rendered.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink));
    if (rendered.back()) width = std::max(width, rendered.back()->w);
  }
  if (lines.size() == 1) return std::move(rendered.front());
  const int skip = TTF_FontLineSkip(font);
  const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
  if (width == 0) return nullptr;
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return nullptr;
  // The ink's colour with no cover, so that the glyphs' soft edges keep their colour.
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, ink.r, ink.g, ink.b, 0));
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    if (!rendered[i]) continue;
    const int w = rendered[i]->w;
    const int x = key.align == HAlign::Left    ? 0
                  : key.align == HAlign::Right ? width - w
                                               : (width - w) / 2;
    SDL_Rect to{x, skip * static_cast<int>(i), w, rendered[i]->h};
    SDL_SetSurfaceBlendMode(rendered[i].get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(rendered[i].get(), nullptr, block.get(), &to);
  }
  return block;
}

const TextCache::Entry* TextCache::get(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return nullptr;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  if (entries_.size() >= kMostEntries) entries_.clear();
  ++renders_;
  Entry entry;
  entry.lastUsed = frame_;
  if (SurfacePtr surface = render(key)) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    entry.width = surface->w;
    entry.height = surface->h;
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  }
  const Entry& stored = entries_.emplace(key, std::move(entry)).first->second;
  return stored.texture ? &stored : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = frame_ - it->second.lastUsed > kKeepFrames ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace engine::sdl
