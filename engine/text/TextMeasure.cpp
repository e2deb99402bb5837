/*
 * Estimates text size from the code points alone: each falls into a width class in ems, and the
 * sum is scaled by the pixel size. Bold widens a line by a tenth but leaves its height as it is.
 */
#include "engine/text/TextMeasure.h"

#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Widths in ems of a regular sans serif.
float emsOf(char32_t c) {
  static constexpr std::u32string_view kNarrow = U" .,:;!|'iljI()[]ft";
  static constexpr std::u32string_view kWide = U"MWmwЖШЩЮМЫжшщюмы@%";
  // The order matters: "I" is narrow and "M" wide before the test for capitals can claim them.
  if (kNarrow.find(c) != std::u32string_view::npos) return 0.34f;
  if (kWide.find(c) != std::u32string_view::npos) return 0.95f;
  // Capitals are A to Z, the accented Latin-1 ones without the multiplication sign at 0xD7, and
  // the Cyrillic ones.
  const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
                       (c >= 0x400 && c <= 0x42F);
  if (capital) return 0.74f;
  return 0.62f;
}

}  // namespace

float ApproximateTextMeasure::width(std::string_view line, int pixelSize, bool bold) {
  float ems = 0;
  for (char32_t c : text::decode(line)) ems += emsOf(c);
  // "Mi" at size 100 gives (0.95 + 0.34) * 100 = 129, or 141.9 in bold.
  return ems * static_cast<float>(pixelSize) * (bold ? 1.1f : 1.0f);
}

float ApproximateTextMeasure::lineHeight(int pixelSize, bool /*bold*/) {
  return 1.17f * static_cast<float>(pixelSize);
}

float ApproximateTextMeasure::lineSkip(int pixelSize, bool /*bold*/) {
  return 1.17f * static_cast<float>(pixelSize);
}

}  // namespace engine
