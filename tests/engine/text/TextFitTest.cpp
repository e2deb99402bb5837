#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/TextFit.h"
#include "engine/text/TextMeasure.h"
#include "engine/text/Utf8.h"

namespace {

using engine::TextLayout;
using engine::TextStyle;

// Every code point half an em wide, lines one em high and apart: sizes and
// widths can be worked out by hand.
class HalfEm final : public engine::TextMeasure {
 public:
  float width(std::string_view line, int size, bool) override {
    return 0.5f * static_cast<float>(size) * static_cast<float>(engine::text::length(line));
  }
  float lineHeight(int size, bool) override { return static_cast<float>(size); }
  float lineSkip(int size, bool) override { return static_cast<float>(size); }
};

std::vector<std::string> texts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.lines) out.push_back(line.text);
  return out;
}

TEST(TextFitTest, TheFontShrinksStepByStepUntilTheTextFitsAndBreaksOnlyAtBlanks) {
  struct Case {
    const char* name;
    const char* text;
    engine::Vec2 box;
    TextStyle style;
    int size;
    std::vector<std::string> lines;
    bool fits;
  };
  const Case cases[] = {
      {"fits at its own size", "abcd", {100, 60}, {.fontSize = 40}, 40, {"abcd"}, true},
      // 10 letters at 20 px are 100 px wide: the first size of one line in the box
      {"shrinks to one line",
       "abcdefghij",
       {100, 25},
       {.fontSize = 40, .minFontSize = 10},
       20,
       {"abcdefghij"},
       true},
      {"breaks at the blank", "abc defg", {100, 90}, {.fontSize = 40}, 40, {"abc", "defg"}, true},
      // "kostenlos" never becomes "kostenlo" and "s": the font shrinks instead
      {"a word stays whole",
       "kostenlos",
       {90, 80},
       {.fontSize = 40, .minFontSize = 10},
       20,
       {"kostenlos"},
       true},
      {"no break with wrap off",
       "ab cd",
       {50, 100},
       {.fontSize = 40, .minFontSize = 10, .wrap = false},
       20,
       {"ab cd"},
       true},
      {"line feeds always break",
       "ab\ncd",
       {100, 100},
       {.fontSize = 40, .wrap = false},
       40,
       {"ab", "cd"},
       true},
      // at the floor (24) the word is still 120 px wide: laid out whole, and it does not fit
      {"too wide at the floor",
       "abcdefghij",
       {100, 100},
       {.fontSize = 40},
       24,
       {"abcdefghij"},
       false},
      {"a floor of its own",
       "abcdefghij",
       {100, 100},
       {.fontSize = 40, .minFontSize = 30},
       30,
       {"abcdefghij"},
       false},
  };
  HalfEm measure;
  for (const Case& c : cases) {
    const TextLayout layout = engine::fitText(c.text, c.box, c.style, measure);
    EXPECT_EQ(layout.fontSize, c.size) << c.name;
    EXPECT_EQ(texts(layout), c.lines) << c.name;
    EXPECT_EQ(layout.fits, c.fits) << c.name;
  }
}

TEST(TextFitTest, LeadingBlanksKeepTheirRoomAtTheLabelsOwnSizeWhenTheTextShrinks) {
  HalfEm measure;
  // five blanks at 40 px keep 100 px; the word then has 100 px left: 10 letters at 20 px
  const TextLayout layout =
      engine::fitText("     abcdefghij", {200, 50}, {.fontSize = 40, .minFontSize = 10}, measure);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_EQ(layout.fontSize, 20);
  EXPECT_EQ(layout.lines[0].text, "abcdefghij");
  EXPECT_FLOAT_EQ(layout.lines[0].indent, 100);
  EXPECT_TRUE(layout.fits);
  const engine::Rect r =
      engine::lineRect(layout, 0, {0, 0, 200, 50}, engine::HAlign::Left, engine::VAlign::Middle);
  EXPECT_FLOAT_EQ(r.x, 100) << "the text starts after the blanks' room";
  EXPECT_FLOAT_EQ(r.w, 100);
  EXPECT_FLOAT_EQ(r.y, 15);

  // A wrapped paragraph indents its first line only.
  const TextLayout two = engine::fitText(" ab cd", {70, 100}, {.fontSize = 40}, measure);
  ASSERT_EQ(texts(two), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_FLOAT_EQ(two.lines[0].indent, 20);
  EXPECT_FLOAT_EQ(two.lines[1].indent, 0);
}

TEST(TextFitTest, ALineTooWideAtTheFloorKeepsOneEndWholeAndGivesTheOtherToAnEllipsis) {
  HalfEm measure;
  const TextStyle style{
      .fontSize = 40, .minFontSize = 20, .wrap = false, .overflow = engine::TextOverflow::KeepEnd};
  // at 20 px a line holds 10 code points: "…" and the last nine letters
  const TextLayout layout = engine::fitText("ABCDEFGHIJKLMNOP", {100, 40}, style, measure);
  EXPECT_EQ(layout.fontSize, 20);
  EXPECT_EQ(texts(layout), (std::vector<std::string>{"…HIJKLMNOP"}));
  EXPECT_TRUE(layout.cut);
  EXPECT_TRUE(layout.fits);
  const TextLayout whole = engine::fitText("ABCDEFGHIJ", {100, 40}, style, measure);
  EXPECT_EQ(texts(whole), (std::vector<std::string>{"ABCDEFGHIJ"}));
  EXPECT_FALSE(whole.cut);

  TextStyle start = style;
  start.overflow = engine::TextOverflow::KeepStart;
  EXPECT_EQ(texts(engine::fitText("ABCDEFGHIJKLMNOP", {100, 40}, start, measure)),
            (std::vector<std::string>{"ABCDEFGHI…"}));
}

TEST(TextFitTest, LinesArePlacedByTheLabelsAlignment) {
  HalfEm measure;
  const TextLayout layout = engine::fitText("ab\nabcd", {200, 100}, {.fontSize = 20}, measure);
  const engine::Rect box{10, 10, 200, 100};
  using engine::HAlign;
  using engine::VAlign;
  // the block is 40 px high; "ab" is 20 px wide, "abcd" 40
  EXPECT_FLOAT_EQ(engine::lineRect(layout, 0, box, HAlign::Center, VAlign::Middle).x, 100);
  EXPECT_FLOAT_EQ(engine::lineRect(layout, 0, box, HAlign::Center, VAlign::Middle).y, 40);
  EXPECT_FLOAT_EQ(engine::lineRect(layout, 1, box, HAlign::Right, VAlign::Bottom).x, 170);
  EXPECT_FLOAT_EQ(engine::lineRect(layout, 1, box, HAlign::Right, VAlign::Bottom).y, 90);
  EXPECT_FLOAT_EQ(engine::lineRect(layout, 1, box, HAlign::Left, VAlign::Top).y, 30);
}

}  // namespace
