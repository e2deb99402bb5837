#include "engine/web/CanvasTextMeasure.h"

#include <cmath>

#include "engine/web/JsBridge.h"

namespace engine::web {
namespace {

constexpr std::size_t kMostWidths = 16384;

}  // namespace

float CanvasTextMeasure::width(std::string_view line, int pixelSize, bool bold) {
  if (line.empty() || pixelSize <= 0) return 0;
  auto key = std::make_tuple(std::string(line), pixelSize, bold);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (widths_.size() >= kMostWidths) widths_.clear();
  const auto w = static_cast<float>(wsTextWidth(std::get<0>(key).c_str(), pixelSize, bold));
  widths_.emplace(std::move(key), w);
  return w;
}

// From the highest ascender to the lowest descender, in whole pixels as the
// desktop's typeface reports it; the face has no line gap, so it is also the
// distance from one line to the next.
float CanvasTextMeasure::lineHeight(int pixelSize, bool bold) {
  if (pixelSize <= 0) return 0;
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = heights_.find(key); it != heights_.end()) return it->second;
  double ascent = 0;
  double descent = 0;
  wsFontMetrics(pixelSize, bold, &ascent, &descent);
  const auto h = static_cast<float>(std::ceil(ascent) + std::ceil(descent));
  heights_.emplace(key, h);
  return h;
}

}  // namespace engine::web
