#pragma once

#include <string_view>

namespace engine {

// How big text is in the game's typeface, in canvas pixels at a whole pixel
// size. The backend that draws the text supplies it, so that text is laid
// out with the metrics it is drawn with.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance width of one line of text.
  virtual float width(std::string_view line, int pixelSize, bool bold) = 0;
  // The height of one line, from the highest ascender to the lowest descender.
  virtual float lineHeight(int pixelSize, bool bold) = 0;
  // From one line's top to the next one's.
  virtual float lineSkip(int pixelSize, bool bold) = 0;
};

// Metrics without a typeface, from rough classes of letters (narrow, wide,
// capital, the rest), a little generous for a sans serif. Runs without a
// drawing backend (tests, tools, headless frames) use it.
class ApproximateTextMeasure final : public TextMeasure {
 public:
  float width(std::string_view line, int pixelSize, bool bold) override;
  float lineHeight(int pixelSize, bool bold) override;
  float lineSkip(int pixelSize, bool bold) override;
};

}  // namespace engine
