#include "engine/widgets/Text.h"

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"

namespace engine {

const TextLayout& Text::layout(TextMeasure& measure, std::uint64_t measureVersion) const {
  Inputs now{text, style(), node().size(), measureVersion};
  if (!laidOut_ || !(now == laidOutFor_)) {
    layout_ = fitText(now.text, now.box, now.style, measure);
    laidOutFor_ = std::move(now);
    laidOut_ = true;
  }
  return layout_;
}

void Text::applyLayout() {
  Services& s = services();
  layout(s.textMeasure(), s.textMeasureVersion());
}

}  // namespace engine
