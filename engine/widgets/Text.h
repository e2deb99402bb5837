#pragma once

#include <cstdint>
#include <string>

#include "engine/text/TextFit.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class TextMeasure;

// A label. Its text is fitted into the node's rectangle by the engine's rule
// (see fitText): the font shrinks from fontSize down to the floor until the
// text fits, lines break only at blanks (with wrap on) and at line feeds, and
// leading blanks keep their room. Layout fits it; the draw list carries the
// fitted size and lines.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;    // the size the label is made for, in canvas pixels
  float minFontSize = 0;  // the floor; 0: TextStyle::kDefaultFloor of fontSize
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Spill;

  TextStyle style() const { return {fontSize, minFontSize, bold, wrap, overflow}; }

  // The text fitted into the node's unscaled rectangle with these metrics;
  // laid out again only when the text, the style, the size or the metrics
  // changed.
  const TextLayout& layout(TextMeasure& measure, std::uint64_t measureVersion) const;

 protected:
  void applyLayout() override;

 private:
  struct Inputs {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::uint64_t measureVersion = 0;
  };
  mutable Inputs laidOutFor_;
  mutable TextLayout layout_;
  mutable bool laidOut_ = false;
};

}  // namespace engine
