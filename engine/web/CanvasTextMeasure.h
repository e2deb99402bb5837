#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/text/TextMeasure.h"

namespace engine::web {

// The game's web font measured by the browser (measureText), in canvas
// pixels: what labels are fitted with in the web build, as TtfTextMeasure
// is on desktop. The font must be loaded before the first measure
// (wsFontsState). Widths are kept, since the fitting asks for the same
// words again and again.
class CanvasTextMeasure final : public TextMeasure {
 public:
  float width(std::string_view line, int pixelSize, bool bold) override;
  float lineHeight(int pixelSize, bool bold) override;
  float lineSkip(int pixelSize, bool bold) override { return lineHeight(pixelSize, bold); }

 private:
  std::map<std::tuple<std::string, int, bool>, float, std::less<>> widths_;
  std::map<std::pair<int, bool>, float> heights_;
};

}  // namespace engine::web
