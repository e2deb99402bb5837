#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlSession.h"
#include "engine/widgets/Text.h"

namespace engine::sdl {

class Fonts;

// What decides how a text looks, colour aside: the colour is applied when the
// texture is drawn, so a fading or recoloured label is not rendered again.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  int wrapWidth = 0;  // in output pixels; 0: lines break at line feeds only
  HAlign align = HAlign::Center;
  friend bool operator<(const TextKey& a, const TextKey& b) {
    return std::tie(a.text, a.pixelSize, a.bold, a.wrapWidth, a.align) <
           std::tie(b.text, b.pixelSize, b.bold, b.wrapWidth, b.align);
  }
};

// Breaks a text into lines that fit `wrapWidth` (0: at line feeds only):
// between words where it can, inside a word that is wider than a line on
// its own.
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int wrapWidth);

// Rendered texts, white on transparent, kept while they are drawn.
class TextCache {
 public:
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  // The texture of the text; null if nothing can be drawn.
  const Entry* get(const TextKey& key);
  // Forgets the texts that were not drawn for a while.
  void endFrame();

  // How many texts were rendered since the cache was made.
  std::uint64_t renders() const { return renders_; }
  std::size_t size() const { return entries_.size(); }

 private:
  SurfacePtr render(const TextKey& key);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::map<TextKey, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t renders_ = 0;
};

}  // namespace engine::sdl
