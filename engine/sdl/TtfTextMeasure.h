#pragma once

#include <string_view>

#include "engine/sdl/Fonts.h"
#include "engine/text/TextMeasure.h"

namespace engine::sdl {

// The game's typeface measured by SDL_ttf, in canvas pixels: what labels are
// fitted with wherever the SDL backend draws them. Needs SDL_ttf started (an
// SdlSession), but no window. Without a font file it falls back to the
// approximation.
class TtfTextMeasure final : public TextMeasure {
 public:
  TtfTextMeasure(const Resources& resources, Log& log, const FontFiles& files = {});

  float width(std::string_view line, int pixelSize, bool bold) override;
  float lineHeight(int pixelSize, bool bold) override;
  float lineSkip(int pixelSize, bool bold) override;

  Fonts& fonts() { return fonts_; }

 private:
  Fonts fonts_;
  ApproximateTextMeasure fallback_;
};

}  // namespace engine::sdl
