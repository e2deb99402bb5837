#include "engine/draw/DrawList.h"

#include <cmath>

#include "engine/draw/ComponentDrawing.h"
#include "engine/scene/CanvasReach.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kSlack = kDrawSlack;

bool covers(const Rect& r, const Rect& area) {
  return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w &&
         r.y + r.h >= area.y + area.h;
}

// An opaque, square-cornered fill over the whole canvas, drawn outside any
// clip but the canvas: nothing drawn before it shows.
bool hidesCanvas(const FillRect& fill, const Rect& clip, const Rect& canvas) {
  return fill.color.a >= 1 && fill.cornerRadius <= 0 && covers(clip, canvas) &&
         covers(fill.rect, canvas);
}

// Whether anything of an extent can show inside a clip: an empty clip shows nothing.
bool shows(const DrawList::Extent& e, const Rect& clip) {
  if (e.empty() || clip.w <= 0 || clip.h <= 0) return false;
  return e.x0 - kSlack < clip.x + clip.w && e.x1 + kSlack > clip.x &&
         e.y0 - kSlack < clip.y + clip.h && e.y1 + kSlack > clip.y;
}

bool isDrawn(const Node& node) { return node.activeSelf() && !node.destroyPending(); }

bool clips(const Node& node) { return node.component<ScrollView>() != nullptr; }

// The opacity and clip that a modal's ancestors pass on to it.
float inheritedOpacity(const Node& node) {
  float alpha = 1;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) alpha *= n->opacity();
  return alpha;
}

}  // namespace

Rect inheritedClip(const Node& node) {
  Rect clip = node.world().canvasRect();
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) {
    if (clips(*n)) clip = clip.intersect(n->canvasRect());
  }
  return clip;
}

void DrawList::Extent::include(const Extent& e) {
  if (e.empty()) return;
  if (empty()) {
    *this = e;
    return;
  }
  x0 = std::min(x0, e.x0);
  y0 = std::min(y0, e.y0);
  x1 = std::max(x1, e.x1);
  y1 = std::max(y1, e.y1);
}

class DrawList::Build {
 public:
  Build(DrawList& list, TextMeasure& measure, std::uint64_t measureVersion)
      : list_(list), labels_{measure, measureVersion} {}
  void run(const World& world);

 private:
  bool isModalNode(const Node& node) const;
  void collectModals(const Node& node);
  bool isWalked(const Node& node) const;
  Extent measure(const Node& node, Vec3 origin, Vec2 scale);
  void add(const Node& node, float opacity, const Rect& clip, std::size_t& at);
  void walk(const Node& node, float opacity, const Rect& clip);

  DrawList& list_;
  LabelMeasure labels_;
  int openClips_ = 0;            // pushed and not yet popped
  const Node* layer_ = nullptr;  // the modal being drawn, if any
};

void DrawList::build(const World& world, TextMeasure& measure, std::uint64_t measureVersion) {
  canvas_ = world.canvasRect();
  Build(*this, measure, measureVersion).run(world);
}

// The world under the modals first, then every open modal from the bottom up.
void DrawList::Build::run(const World& world) {
  list_.commands_.clear();
  list_.modals_.clear();
  for (std::size_t i = 0; i < world.rootCount(); ++i) walk(world.root(i), 1.0f, list_.canvas_);
  sortModals(list_.modals_);
  // Walking a modal collects none (layer_ is set), so modals_ stays as it is.
  for (const Node* modal : list_.modals_) {
    layer_ = modal;
    walk(*modal, inheritedOpacity(*modal), inheritedClip(*modal));
  }
  layer_ = nullptr;
  // The keyboard's focus ring, over everything, around the focused control.
  if (const Node* focus = world.keyFocus(); focus != nullptr && focus->activeInHierarchy()) {
    constexpr float kGap = 8;
    constexpr float kWidth = 6;
    const Rect r = focus->canvasRect();
    list_.commands_.emplace_back(
        FillRect{.rect = {r.x - kGap - kWidth, r.y - kGap - kWidth, r.w + 2 * (kGap + kWidth),
                          r.h + 2 * (kGap + kWidth)},
                 .color = {0, 0, 0, 0},
                 .cornerRadius = 2 * (kGap + kWidth),
                 .borderWidth = kWidth,
                 .borderColor = {0.12f, 0.44f, 0.82f, 1}});
  }
}

bool DrawList::Build::isModalNode(const Node& node) const {
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const Component& c = node.componentAt(i);
    if (c.enabled() && partOf(c) == ComponentPart::kModal) return true;
  }
  return false;
}

// The open modals of a subtree, in tree order.
void DrawList::Build::collectModals(const Node& node) {
  if (!isDrawn(node)) return;
  if (isModalNode(node)) list_.modals_.push_back(&node);
  for (std::size_t i = 0; i < node.childCount(); ++i) collectModals(node.child(i));
}

// Live and active, and not a modal other than the one being drawn: that one
// has its own turn (the world's measure notes it and those inside it).
bool DrawList::Build::isWalked(const Node& node) const {
  return isDrawn(node) && (&node == layer_ || !isModalNode(node));
}

// Two passes over the subtree: where each node draws, then the commands of
// what shows.
void DrawList::Build::walk(const Node& node, float opacity, const Rect& clip) {
  list_.reach_.clear();
  Vec3 origin = node.canvasMiddle();
  Vec2 scale{1, 1};
  if (const Node* parent = node.parent()) {
    origin = parent->canvasCenter();
    scale = parent->worldScale();
  }
  measure(node, origin, scale);
  std::size_t at = 0;
  add(node, opacity, clip, at);
}

// The placement is worked out down the tree here, in a different order of
// rounding than Node's own; the cull allows for that with kSlack.
DrawList::Extent DrawList::Build::measure(const Node& node, Vec3 origin, Vec2 scale) {
  if (!isDrawn(node)) return {};
  const Vec3 own = node.localPosition() + node.animationOffset();
  const Vec3 centre{origin.x + own.x * scale.x, origin.y + own.y * scale.y, 0};
  const Vec2 s{scale.x * node.scale().x, scale.y * node.scale().y};
  const float halfW = std::fabs(node.size().x * s.x) / 2;
  const float halfH = std::fabs(node.size().y * s.y) / 2;
  const Extent rect{centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
  bool clipping = false;
  Extent drawn;
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const Component& c = node.componentAt(i);
    const ComponentPart part = partOf(c);
    if (part == ComponentPart::kScrollView) clipping = true;
    if (!c.enabled()) continue;
    if (part == ComponentPart::kModal && &node != layer_) {
      if (layer_ == nullptr) collectModals(node);
      return {};
    }
    drawn.include(extentOf(c, part, labels_, rect));
  }
  std::vector<Reach>& reaches = list_.reach_;
  const std::size_t index = reaches.size();
  reaches.emplace_back();
  Extent children;
  // A clipping view off the canvas shows nothing of what it holds: its
  // content (the level list's cards while a level is played) is not walked.
  if (!clipping || shows(rect, list_.canvas_)) {
    for (std::size_t i = 0; i < node.childCount(); ++i)
      children.include(measure(node.child(i), centre, s));
  }
  if (clipping && !children.empty()) {
    children = {std::max(children.x0, rect.x0), std::max(children.y0, rect.y0),
                std::min(children.x1, rect.x1), std::min(children.y1, rect.y1)};
  }
  Reach& reach = reaches[index];
  reach.own = drawn;
  reach.subtree = drawn;
  reach.subtree.include(children);
  reach.nodes = reaches.size() - index;
  reach.clips = clipping;
  return reach.subtree;
}

void DrawList::Build::add(const Node& node, float opacity, const Rect& clip, std::size_t& at) {
  if (!isWalked(node)) return;
  const Reach& reach = list_.reach_[at];
  if (!shows(reach.subtree, clip)) {
    at += reach.nodes;
    return;
  }
  ++at;
  std::vector<DrawCommand>& commands = list_.commands_;
  const float alpha = opacity * node.opacity();
  const Rect rect = node.canvasRect();
  if (shows(reach.own, clip)) {
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
      const Component& c = node.componentAt(i);
      if (!c.enabled()) continue;
      if (!appendCommand(c, partOf(c), labels_, rect, alpha, commands)) continue;
      // What that fill hides is dropped.
      const auto* fill = std::get_if<FillRect>(&commands.back());
      if (fill != nullptr && openClips_ == 0 && hidesCanvas(*fill, clip, list_.canvas_))
        commands.erase(commands.begin(), commands.end() - 1);
    }
  }
  const bool clipping = reach.clips;
  const Rect inner = clipping ? clip.intersect(rect) : clip;
  if (clipping) {
    commands.emplace_back(PushClip{inner});
    ++openClips_;
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) add(node.child(i), alpha, inner, at);
  if (clipping) {
    commands.emplace_back(PopClip{});
    --openClips_;
  }
}

Rect lineRect(const TextRun& run, std::size_t index) {
  // Laid out in the unscaled rectangle around its centre, then scaled there.
  const float sx = run.scale.x;
  const float sy = run.scale.y;
  const float cx = run.rect.x + run.rect.w / 2;
  const float cy = run.rect.y + run.rect.h / 2;
  const float w = sx != 0 ? run.rect.w / sx : 0;
  const float h = sy != 0 ? run.rect.h / sy : 0;
  const Rect local =
      engine::lineRect(run.layout, index, {-w / 2, -h / 2, w, h}, run.hAlign, run.vAlign);
  return {cx + local.x * sx, cy + local.y * sy, local.w * sx, local.h * sy};
}

}  // namespace engine
