/*
 * Fits the label and keeps the result beside a copy of the inputs it was made from; applyLayout()
 * fills this cache in the layout phase.
 */
#include "engine/widgets/Text.h"

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"

namespace engine {

// The returned reference is to the cache itself, so a later refit changes what it shows.
const TextLayout& Text::layout(TextMeasure& measure, std::uint64_t measureVersion) const {
  const TextStyle now = style();
  const Vec2 box = node().size();
  if (laidOut_ && text == laidOutFor_.text && now == laidOutFor_.style && box == laidOutFor_.box &&
      measureVersion == laidOutFor_.measureVersion) {
    return layout_;
  }
  layout_ = fitText(text, box, now, measure);
  laidOutFor_ = {text, now, box, measureVersion};
  laidOut_ = true;
  return layout_;
}

void Text::applyLayout() {
  Services& s = services();
  layout(s.textMeasure(), s.textMeasureVersion());
}

}  // namespace engine
