#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Soft edges and the painter's snapping to output pixels, and glyphs that
// reach a little past their line.
constexpr float kAllowance = 4;
// Repainting more than this share of the canvas in parts costs more than
// painting it whole.
constexpr float kMostOfTheCanvas = 0.6f;

Rect grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

Rect bounding(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w);
  const float y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool meets(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

float area(const Rect& r) { return r.w * r.h; }

// Adds a rectangle, joined with every one it meets, and with those that the
// joined one meets in turn.
void include(std::vector<Rect>& areas, Rect r) {
  r = r.intersect(kCanvasRect);
  if (r.w <= 0 || r.h <= 0) return;
  for (;;) {
    const auto it =
        std::find_if(areas.begin(), areas.end(), [&](const Rect& a) { return meets(a, r); });
    if (it == areas.end()) break;
    r = bounding(*it, r);
    areas.erase(it);
  }
  areas.push_back(r);
}

}  // namespace

Rect reachOf(const DrawCommand& command) {
  return std::visit(
      [](const auto& cmd) -> Rect {
        using T = std::decay_t<decltype(cmd)>;
        if constexpr (std::is_same_v<T, PopClip>) {
          return {};
        } else if constexpr (std::is_same_v<T, TextRun>) {
          return cmd.layout.fits ? grown(cmd.rect, kAllowance) : kCanvasRect;
        } else {
          return grown(cmd.rect, kAllowance);
        }
      },
      command);
}

std::vector<Rect> damagedAreas(const std::vector<DrawCommand>& before,
                               const std::vector<DrawCommand>& now) {
  const auto [b, n] = std::mismatch(before.begin(), before.end(), now.begin(), now.end());
  if (b == before.end() && n == now.end()) return {};
  const auto [rb, rn] = std::mismatch(before.rbegin(), std::make_reverse_iterator(b), now.rbegin(),
                                      std::make_reverse_iterator(n));
  std::vector<Rect> areas;
  if (rb.base() - b == rn.base() - n) {
    // Changed in place (a colour, a place, a text): only the commands that differ.
    for (auto ib = b, in = n; ib != rb.base(); ++ib, ++in) {
      if (*ib == *in) continue;
      include(areas, reachOf(*ib));
      include(areas, reachOf(*in));
    }
  } else {
    for (auto it = b; it != rb.base(); ++it) include(areas, reachOf(*it));
    for (auto it = n; it != rn.base(); ++it) include(areas, reachOf(*it));
  }
  if (areas.size() > kMaxDamaged) {
    Rect all = areas.front();
    for (const Rect& r : areas) all = bounding(all, r);
    areas.assign(1, all);
  }
  float total = 0;
  for (const Rect& r : areas) total += area(r);
  if (total > kMostOfTheCanvas * area(kCanvasRect)) return {kCanvasRect};
  return areas;
}

}  // namespace engine
