#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TextMeasure;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// What a single line does that is still too wide at the floor size.
enum class TextOverflow {
  Spill,      // it is laid out as it is, and the layout says it does not fit
  KeepEnd,    // its beginning gives way to "…", so that its end shows whole
  KeepStart,  // its end gives way to "…", so that its beginning shows whole
};

// How a label asks its text to be fitted into its box.
struct TextStyle {
  float fontSize = 48;    // the size the label is made for, in canvas pixels
  float minFontSize = 0;  // the floor; 0: kDefaultFloor of fontSize
  bool bold = false;
  bool wrap = true;  // lines may break at blanks; line feeds always break
  TextOverflow overflow = TextOverflow::Spill;

  static constexpr float kDefaultFloor = 0.6f;
  int startSize() const;
  int floorSize() const;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextLine {
  std::string text;  // without the leading blanks of its paragraph
  float indent = 0;  // the room those blanks keep, in canvas pixels
  float width = 0;   // of `text` alone
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

// A text fitted into a box: its size, its lines and their metrics.
struct TextLayout {
  int fontSize = 0;
  float lineHeight = 0;
  float lineSkip = 0;
  std::vector<TextLine> lines;
  bool fits = true;  // false: even at the floor size it overflows its box
  bool cut = false;  // a line lost its beginning or its end to "…"

  float height() const;
  float width() const;  // of the widest line, its indent included
  friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

// Fits a text into a box of `box` canvas pixels. The rule:
//   - sizes are tried from the style's size down, one pixel at a time, to
//     the floor; the first at which the text fits is taken;
//   - a line breaks only at a blank (the blanks there go) or a line feed,
//     never inside a word; with wrap off, only at line feeds;
//   - the leading blanks of a paragraph stay: its first line is indented by
//     their width at the style's own size, whatever size the text takes, so
//     that the room they keep (for an icon, say) stays the same.
// It fits when every line, indent included, is as wide as the box or less
// and the lines together are as high as the box or less.
TextLayout fitText(std::string_view text, Vec2 box, const TextStyle& style, TextMeasure& measure);

// Where line `index` of a layout lies in a box, indent left out, for the
// alignments: the block of lines is placed by `v`, each line by `h`.
Rect lineRect(const TextLayout& layout, std::size_t index, const Rect& box, HAlign h, VAlign v);

}  // namespace engine
