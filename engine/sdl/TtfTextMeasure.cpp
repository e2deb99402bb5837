/*
 * Answers each question about text size from the font that Fonts gives for the size and weight, or
 * from the approximate metrics when it gives none. The choice is made anew at each call.
 */
#include "engine/sdl/TtfTextMeasure.h"

#include <string>

namespace engine::sdl {

TtfTextMeasure::TtfTextMeasure(const Resources& resources, Log& log, const FontFiles& files)
    : fonts_(resources, log, files) {}

float TtfTextMeasure::width(std::string_view line, int pixelSize, bool bold) {
  TTF_Font* font = fonts_.get(pixelSize, bold);
  if (font == nullptr) return fallback_.width(line, pixelSize, bold);
  // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string text(line);
  int w = 0;
  int h = 0;
  // Empty text and a failed measurement both count as zero width.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

float TtfTextMeasure::lineHeight(int pixelSize, bool bold) {
  TTF_Font* font = fonts_.get(pixelSize, bold);
  if (font == nullptr) return fallback_.lineHeight(pixelSize, bold);
  return static_cast<float>(TTF_FontHeight(font));
}

float TtfTextMeasure::lineSkip(int pixelSize, bool bold) {
  TTF_Font* font = fonts_.get(pixelSize, bold);
  if (font == nullptr) return fallback_.lineSkip(pixelSize, bold);
  return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::sdl
