#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/PictureSize.h"

namespace engine::sdl {

// Makes a picture smaller as its rows are decoded, one row at a time, so that
// a picture larger than it is drawn never lies in memory whole. Each pixel
// made is the mean of the pixels of the picture it covers, each counted by
// how much of it it covers, and mixed by their alpha, so that a transparent
// pixel lends the edge of a shape no colour. A size as large as the
// picture's copies it as it is.
class AreaScaler {
 public:
  // Rows of `from` come in; rows of `to` (at most `from` in each direction)
  // go to `out`, ARGB8888 words, `pitch` bytes apart.
  AreaScaler(PictureSize from, PictureSize to, void* out, int pitch);

  // The next row of the picture: `from.width` pixels of red, green, blue and
  // alpha bytes.
  void addRow(const std::uint8_t* rgba);

  // Every pixel made so far lets nothing through.
  bool opaque() const { return opaque_; }

 private:
  void sumAcross(const std::uint8_t* rgba);
  void emitRow();

  PictureSize from_;
  PictureSize to_;
  std::uint8_t* out_;
  int pitch_;
  // Per pixel of a row: the pixel made that it falls in (and the next one),
  // and how much of it lies in the first.
  std::vector<std::uint32_t> column_;
  std::vector<std::uint32_t> share_;
  std::vector<std::uint8_t> lastRow_;    // the row that came in last
  std::vector<std::uint32_t> rowSums_;   // it scaled across: colour by alpha, and alpha
  std::vector<std::uint64_t> sums_;      // the row being made
  std::vector<std::uint64_t> nextSums_;  // the one after it
  int rowsIn_ = 0;
  int rowsOut_ = 0;
  bool opaque_ = true;
};

}  // namespace engine::sdl
