/*
 * Turns a text into measured lines by trying whole pixel sizes from large to small. fitText()
 * drives one Layouter, which splits the text at line feeds, wraps each paragraph and reports
 * whether the result stays inside the box. Only when the floor size overflows too does shorten()
 * cut lines, if the style asks for it. lineRect() then places a line from the finished layout and
 * measures nothing itself. Widths come from the TextMeasure handed in, so the result matches the
 * screen only if drawing uses the same metrics.
 */
#include "engine/text/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextMeasure.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "…";

std::string_view withoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Lays the text out at one size and says whether it fits the box.
class Layouter {
 public:
  Layouter(Vec2 box, const TextStyle& style, TextMeasure& measure)
      : box_(box), style_(style), measure_(measure) {}

  // Each call starts afresh, as the one before moved layout_ out. size_ must be set before add()
  // runs, because width() reads it.
  TextLayout at(std::string_view text, int size) {
    size_ = size;
    layout_ = {};
    layout_.fontSize = size;
    layout_.lineHeight = measure_.lineHeight(size, style_.bold);
    layout_.lineSkip = measure_.lineSkip(size, style_.bold);
    for (const std::string& paragraph : text::split(text, "\n")) add(paragraph);
    layout_.fits = layout_.fits && layout_.width() <= box_.x && layout_.height() <= box_.y;
    return std::move(layout_);
  }

 private:
  float width(std::string_view s) const {
    return s.empty() ? 0 : measure_.width(s, size_, style_.bold);
  }

  void push(std::string_view line, float indent) {
    line = withoutTrailingBlanks(line);
    layout_.lines.push_back({std::string(line), indent, width(line)});
  }

  void add(std::string_view paragraph) {
    // In a paragraph of blanks alone the search finds nothing, and min() turns that into its full
    // length: the result is an empty line with an indent.
    const std::size_t lead = std::min(paragraph.find_first_not_of(' '), paragraph.size());
    const float indent =
        lead == 0 ? 0 : measure_.width(std::string(lead, ' '), style_.startSize(), style_.bold);
    std::string_view rest = paragraph.substr(lead);
    // A paragraph taken whole keeps its inner runs of blanks; one broken into words gets a single
    // blank between them.
    if (!style_.wrap || indent + width(withoutTrailingBlanks(rest)) <= box_.x) {
      push(rest, indent);
      return;
    }
    // Word by word: a line takes words while they fit, and breaks at the blank before the first
    // that does not. A word too wide for a line of its own stays whole, and the text then does
    // not fit at this size.
    std::string line;
    float lineIndent = indent;
    for (const std::string& word : text::split(rest, " ")) {
      if (word.empty()) continue;
      std::string candidate = line.empty() ? word : line + " " + word;
      // With a box of 100, words of 40 and blanks of 10, two words take 90 and stay together; a
      // third would make 140 and starts a new line. An empty line takes its word unmeasured, so no
      // empty line is pushed before a wide word.
      if (line.empty() || lineIndent + width(candidate) <= box_.x) {
        line = std::move(candidate);
        continue;
      }
      push(line, lineIndent);
      // Only the first line of a paragraph is indented.
      lineIndent = 0;
      line = word;
    }
    push(line, lineIndent);
  }

  Vec2 box_;
  const TextStyle& style_;
  TextMeasure& measure_;
  int size_ = 0;
  TextLayout layout_;
};

// Drops code points from one end of every line too wide for the box, with
// "…" in their place, until it fits.
void shorten(TextLayout& layout, Vec2 box, const TextStyle& style, TextMeasure& measure) {
  const bool keepEnd = style.overflow == TextOverflow::KeepEnd;
  for (TextLine& line : layout.lines) {
    // An empty line has no code point to give up, and --kept would wrap around from zero.
    if (line.text.empty() || line.indent + line.width <= box.x) continue;
    const std::u32string points = text::decode(line.text);
    std::size_t kept = points.size();
    std::string shown;
    float width = 0;
    // At least one code point goes, since the line is known to be too wide. If nothing else fits,
    // "…" is left alone, even where it is wider than the room.
    do {
      --kept;
      const std::u32string_view part =
          keepEnd ? std::u32string_view(points).substr(points.size() - kept)
                  : std::u32string_view(points).substr(0, kept);
      shown = keepEnd ? std::string(kEllipsis) + text::encode(part)
                      : text::encode(part) + std::string(kEllipsis);
      width = measure.width(shown, layout.fontSize, style.bold);
    } while (kept > 0 && line.indent + width > box.x);
    line.text = std::move(shown);
    line.width = width;
    layout.cut = true;
  }
  // Cutting narrows lines but removes none, so a text that is too high still does not fit.
  layout.fits = layout.width() <= box.x && layout.height() <= box.y;
}

}  // namespace

int TextStyle::startSize() const { return std::max(1, static_cast<int>(std::lround(fontSize))); }

int TextStyle::floorSize() const {
  const float floor = minFontSize > 0 ? minFontSize : fontSize * kDefaultFloor;
  // The default floor for 48 is 28.8, which rounds up to 29. The small subtraction keeps a product
  // a hair above a whole number from gaining a pixel. A floor above the start size is brought down
  // to it.
  return std::clamp(static_cast<int>(std::ceil(floor - 1e-3f)), 1, startSize());
}

float TextLayout::height() const {
  if (lines.empty()) return 0;
  // Three lines with a skip of 30 and a height of 35 take 2 * 30 + 35 = 95.
  return lineSkip * static_cast<float>(lines.size() - 1) + lineHeight;
}

float TextLayout::width() const {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.indent + line.width);
  return widest;
}

TextLayout fitText(std::string_view text, Vec2 box, const TextStyle& style, TextMeasure& measure) {
  Layouter layouter(box, style, measure);
  const int floor = style.floorSize();
  // The loop stops short of the floor, which is laid out once below; with a start of 48 and a
  // floor of 29 it tries 48 to 30.
  for (int size = style.startSize(); size > floor; --size) {
    TextLayout layout = layouter.at(text, size);
    if (layout.fits) return layout;
  }
  TextLayout layout = layouter.at(text, floor);
  if (!layout.fits && style.overflow != TextOverflow::Spill) shorten(layout, box, style, measure);
  return layout;
}

Rect lineRect(const TextLayout& layout, std::size_t index, const Rect& box, HAlign h, VAlign v) {
  // An index past the last line throws std::out_of_range.
  const TextLine& line = layout.lines.at(index);
  const float block = layout.height();
  const float top = v == VAlign::Top      ? box.y
                    : v == VAlign::Bottom ? box.y + box.h - block
                                          : box.y + (box.h - block) / 2;
  // Alignment counts the indent as part of the line; the rectangle then starts after it.
  const float whole = line.indent + line.width;
  const float left = h == HAlign::Left    ? box.x
                     : h == HAlign::Right ? box.x + box.w - whole
                                          : box.x + (box.w - whole) / 2;
  return {left + line.indent, top + layout.lineSkip * static_cast<float>(index), line.width,
          layout.lineHeight};
}

}  // namespace engine
