#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

// Where the game's typeface comes from. It must cover Latin with accents and
// Cyrillic; DejaVu Sans does. A copy in the asset folder wins (a phone
// package bundles one there); otherwise the one the system has installed.
struct FontFiles {
  std::string assetRegular = "fonts/DejaVuSans.ttf";
  std::string assetBold = "fonts/DejaVuSans-Bold.ttf";
  std::string systemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string systemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The typeface at the pixel sizes asked for, opened once each.
class Fonts {
 public:
  Fonts(const Resources& resources, Log& log, const FontFiles& files = {});
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Null if no font file could be found.
  TTF_Font* get(int pixelSize, bool bold);
  // Where the regular face was read from, for the log.
  const std::string& origin() const { return origin_; }

 private:
  struct Closer {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  std::string regular_;  // the font files' bytes, alive as long as the fonts
  std::string bold_;     // empty: the regular face made bold
  std::string origin_;
  std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, Closer>> open_;
};

}  // namespace engine::sdl
