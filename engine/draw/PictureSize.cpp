#include "engine/draw/PictureSize.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A side scaled by `factor`, in whole pixels: rounded up, so that a box of
// 197.9 pixels gets 198, but not for the float noise of an exact fit.
int scaledSide(int side, double factor) {
  const double scaled = std::ceil(static_cast<double>(side) * factor - 1e-3);
  return std::clamp(static_cast<int>(scaled), 1, side);
}

}  // namespace

PictureSize sizeToKeep(PictureSize source, Vec2 box, bool fitted) {
  if (source.empty()) return {};
  const double across = static_cast<double>(box.x) / source.width;
  const double down = static_cast<double>(box.y) / source.height;
  const double factor = std::min(fitted ? std::min(across, down) : std::max(across, down), 1.0);
  if (!(factor > 0)) return {1, 1};
  return {scaledSide(source.width, factor), scaledSide(source.height, factor)};
}

PictureSize larger(PictureSize a, PictureSize b) {
  return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

PictureSize within(PictureSize size, std::uint64_t bytes) {
  if (size.bytes() <= bytes) return size;
  const double factor = std::sqrt(static_cast<double>(bytes) / static_cast<double>(size.bytes()));
  PictureSize smaller{static_cast<int>(std::floor(size.width * factor)),
                      static_cast<int>(std::floor(size.height * factor))};
  while (!smaller.empty() && smaller.bytes() > bytes) {
    smaller = {smaller.width - 1, smaller.height - 1};
  }
  return smaller.empty() ? PictureSize{} : smaller;
}

}  // namespace engine
