#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/SdlSession.h"

namespace engine::sdl {

class Fonts;

// What decides how a rendered line looks. The texture is rendered in its
// colour (copies that need no colour change are the quick ones); its alpha
// is applied when it is drawn, so a fading label is not rendered again.
// Lines come laid out by the engine: the cache renders one line as it is and
// never breaks it.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  std::uint32_t rgb = 0xffffff;
  friend bool operator<(const TextKey& a, const TextKey& b) {
    return std::tie(a.text, a.pixelSize, a.bold, a.rgb) <
           std::tie(b.text, b.pixelSize, b.bold, b.rgb);
  }
};

// Rendered lines, in their colour on transparent, kept while they are drawn.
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
