#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A picture's size in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  // As many pixels as `other` in each direction, or more.
  bool covers(PictureSize other) const { return width >= other.width && height >= other.height; }
  // What it takes decoded, at four bytes a pixel.
  std::uint64_t bytes() const {
    return empty() ? 0 : static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
  }
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size to keep a picture of `source` pixels at, to draw it in a box of
// `box` output pixels, fitted in it with its aspect (`fitted`) or stretched
// over it: in each direction at least as many pixels as the box shows of it,
// never more than the file has, and the aspect of the file.
PictureSize sizeToKeep(PictureSize source, Vec2 box, bool fitted);

// The larger of two sizes to keep one picture at.
PictureSize larger(PictureSize a, PictureSize b);

// `size` made smaller, its aspect kept, until it takes at most `bytes`;
// empty if not even a pixel fits.
PictureSize within(PictureSize size, std::uint64_t bytes);

}  // namespace engine
