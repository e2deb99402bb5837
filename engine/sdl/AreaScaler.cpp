#include "engine/sdl/AreaScaler.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

// Where a run of `count` pixels from `at` falls among `outCount` pixels made
// of `inCount`: measured in units of which an input pixel has outCount and
// an output pixel inCount, so that every share is a whole number.
struct Split {
  std::uint32_t first;  // the output pixel it starts in
  std::uint32_t share;  // how much of it lies there; the rest lies in the next
};
Split split(std::uint64_t at, std::uint64_t inCount, std::uint64_t outCount) {
  const std::uint64_t start = at * outCount;
  const std::uint64_t first = start / inCount;
  const std::uint64_t boundary = (first + 1) * inCount;
  const std::uint64_t share = std::min(start + outCount, boundary) - start;
  return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(share)};
}

}  // namespace

AreaScaler::AreaScaler(PictureSize from, PictureSize to, void* out, int pitch)
    : from_(from),
      to_({std::clamp(to.width, 1, std::max(from.width, 1)),
           std::clamp(to.height, 1, std::max(from.height, 1))}),
      out_(static_cast<std::uint8_t*>(out)),
      pitch_(pitch),
      column_(static_cast<std::size_t>(std::max(from.width, 0))),
      share_(column_.size()),
      rowSums_(static_cast<std::size_t>(to_.width + 1) * 4),
      sums_(rowSums_.size()),
      nextSums_(rowSums_.size()) {
  for (std::size_t x = 0; x < column_.size(); ++x) {
    const Split s =
        split(x, static_cast<std::uint64_t>(from_.width), static_cast<std::uint64_t>(to_.width));
    column_[x] = s.first;
    share_[x] = s.share;
  }
}

void AreaScaler::addRow(const std::uint8_t* rgba) {
  if (rowsIn_ >= from_.height) return;
  // A row like the one before (a plain background, a transparent margin)
  // scales across to the same sums.
  const auto rowBytes = static_cast<std::size_t>(from_.width) * 4;
  if (rowsIn_ == 0 || std::memcmp(rgba, lastRow_.data(), rowBytes) != 0) {
    lastRow_.assign(rgba, rgba + rowBytes);
    sumAcross(rgba);
  }
  // Down: the row adds to the output row it falls in, and to the next.
  const Split s =
      split(static_cast<std::uint64_t>(rowsIn_), static_cast<std::uint64_t>(from_.height),
            static_cast<std::uint64_t>(to_.height));
  const std::uint64_t first = s.share;
  const std::uint64_t rest = static_cast<std::uint64_t>(to_.height) - first;
  const std::size_t count = static_cast<std::size_t>(to_.width) * 4;
  for (std::size_t i = 0; i < count; ++i) sums_[i] += rowSums_[i] * first;
  if (rest != 0) {
    for (std::size_t i = 0; i < count; ++i) nextSums_[i] += rowSums_[i] * rest;
  }
  ++rowsIn_;
  // The output row is whole once this row reaches its lower edge.
  const std::uint64_t reached = static_cast<std::uint64_t>(rowsIn_) * to_.height;
  if (reached >= (static_cast<std::uint64_t>(rowsOut_) + 1) * from_.height) emitRow();
}

// Every input pixel adds to the one or two output pixels it falls in. A
// colour by its alpha is at most 255 * 255, by a share of at most the
// picture's width (4096) still within 32 bits.
void AreaScaler::sumAcross(const std::uint8_t* rgba) {
  std::fill(rowSums_.begin(), rowSums_.end(), 0u);
  const auto whole = static_cast<std::uint32_t>(to_.width);
  std::uint32_t* sums = rowSums_.data();
  for (int x = 0; x < from_.width; ++x) {
    const std::uint8_t* p = rgba + static_cast<std::ptrdiff_t>(x) * 4;
    const std::uint32_t a = p[3];
    const std::uint32_t r = p[0] * a;
    const std::uint32_t g = p[1] * a;
    const std::uint32_t b = p[2] * a;
    const std::uint32_t first = share_[static_cast<std::size_t>(x)];
    std::uint32_t* s = sums + static_cast<std::size_t>(column_[static_cast<std::size_t>(x)]) * 4;
    s[0] += r * first;
    s[1] += g * first;
    s[2] += b * first;
    s[3] += a * first;
    if (first == whole) continue;  // wholly inside one output pixel, as most are
    const std::uint32_t rest = whole - first;
    s[4] += r * rest;
    s[5] += g * rest;
    s[6] += b * rest;
    s[7] += a * rest;
  }
}

void AreaScaler::emitRow() {
  if (rowsOut_ >= to_.height) return;
  // Every output pixel has the same weight in all: the picture's width by its height.
  const std::uint64_t weight =
      static_cast<std::uint64_t>(from_.width) * static_cast<std::uint64_t>(from_.height);
  auto* row =
      reinterpret_cast<std::uint32_t*>(out_ + static_cast<std::ptrdiff_t>(rowsOut_) * pitch_);
  for (int x = 0; x < to_.width; ++x) {
    const std::uint64_t* s = &sums_[static_cast<std::size_t>(x) * 4];
    const std::uint64_t alpha = s[3];
    std::uint32_t pixel = 0;
    if (alpha != 0) {
      const auto mean = [alpha](std::uint64_t v) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>((v + alpha / 2) / alpha, 255));
      };
      const auto a =
          static_cast<std::uint32_t>(std::min<std::uint64_t>((alpha + weight / 2) / weight, 255));
      pixel = (a << 24) | (mean(s[0]) << 16) | (mean(s[1]) << 8) | mean(s[2]);
    }
    if ((pixel >> 24) != 255) opaque_ = false;
    row[x] = pixel;
  }
  std::swap(sums_, nextSums_);
  std::fill(nextSums_.begin(), nextSums_.end(), 0u);
  ++rowsOut_;
}

}  // namespace engine::sdl
