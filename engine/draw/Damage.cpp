#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Overloaded.h"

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

// How far ahead the lists are searched for where they meet again after a
// command was left out or put in.
constexpr std::size_t kLookAhead = 8;

// Wherever a canvas of any height may draw.
constexpr Rect kAnyCanvas{0, 0, kCanvasWidth, kTallestCanvasHeight};

// The clip in force along a list.
class ClipStack {
 public:
  void follow(const DrawCommand& command) {
    if (const auto* push = std::get_if<PushClip>(&command)) {
      open_.push_back(push->rect);
    } else if (std::holds_alternative<PopClip>(command) && !open_.empty()) {
      open_.pop_back();
    }
  }
  Rect top() const { return open_.empty() ? kAnyCanvas : open_.back(); }

 private:
  std::vector<Rect> open_;
};

// Adds a rectangle, joined with every one it meets, and with those that the
// joined one meets in turn.
void include(std::vector<Rect>& areas, Rect r, const Rect& canvas) {
  r = r.intersect(canvas);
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
  // One case for every kind of command, so that a new kind cannot be left
  // out of the damage and the paint pass's cull by accident.
  return std::visit(Overloaded{
                        [](const FillRect& cmd) { return grown(cmd.rect, kAllowance); },
                        [](const SpriteQuad& cmd) { return grown(cmd.rect, kAllowance); },
                        [](const TextRun& cmd) {
                          return cmd.layout.fits ? grown(cmd.rect, kAllowance) : kAnyCanvas;
                        },
                        [](const PushClip& cmd) { return grown(cmd.rect, kAllowance); },
                        [](const PopClip&) { return Rect{}; },
                    },
                    command);
}

std::vector<Rect> damagedAreas(const std::vector<DrawCommand>& before,
                               const std::vector<DrawCommand>& now, const Rect& canvas) {
  if (before == now) return {};
  std::vector<Rect> areas;
  ClipStack clipBefore;
  ClipStack clipNow;
  const auto changed = [&](const DrawCommand& command, ClipStack& clip) {
    include(areas, reachOf(command), canvas);
    clip.follow(command);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() || j < now.size()) {
    if (i < before.size() && j < now.size() && before[i] == now[j]) {
      // The same command in the same order; under another clip it shows elsewhere.
      if (clipBefore.top() != clipNow.top()) include(areas, reachOf(now[j]), canvas);
      clipBefore.follow(before[i++]);
      clipNow.follow(now[j++]);
      continue;
    }
    // Commands left out of one list or put into it: the nearest place where
    // the two lists meet again; if there is none near, one changed in place.
    std::size_t dropped = i < before.size() ? 1 : 0;
    std::size_t added = j < now.size() ? 1 : 0;
    for (std::size_t d = 1; d <= kLookAhead; ++d) {
      if (j < now.size() && i + d < before.size() && before[i + d] == now[j]) {
        dropped = d;
        added = 0;
        break;
      }
      if (i < before.size() && j + d < now.size() && before[i] == now[j + d]) {
        dropped = 0;
        added = d;
        break;
      }
    }
    for (; dropped > 0; --dropped) changed(before[i++], clipBefore);
    for (; added > 0; --added) changed(now[j++], clipNow);
  }
  if (areas.size() > kMaxDamaged) {
    Rect all = areas.front();
    for (const Rect& r : areas) all = bounding(all, r);
    areas.assign(1, all);
  }
  float total = 0;
  for (const Rect& r : areas) total += area(r);
  if (total > kMostOfTheCanvas * area(canvas)) return {canvas};
  return areas;
}

}  // namespace engine
