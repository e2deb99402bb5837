#include "engine/draw/DrawList.h"

#include <cmath>

#include "engine/platform/Services.h"
#include "engine/scene/CanvasReach.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

Color faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

constexpr float kUnbounded = 1e30f;
constexpr float kSlack = kDrawSlack;

bool covers(const Rect& r, const Rect& area) {
  return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w &&
         r.y + r.h >= area.y + area.h;
}

// An opaque, square-cornered fill over the whole canvas, drawn outside any
// clip but the canvas: nothing drawn before it shows.
bool hidesCanvas(const FillRect& fill, const Rect& clip) {
  return fill.color.a >= 1 && fill.cornerRadius <= 0 && covers(clip, kCanvasRect) &&
         covers(fill.rect, kCanvasRect);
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
  Rect clip = kCanvasRect;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) {
    if (clips(*n)) clip = clip.intersect(n->canvasRect());
  }
  return clip;
}

// The world under the modals first, then every open modal from the bottom up.
void DrawList::build(const World& world) {
  commands_.clear();
  openClips_ = 0;
  modals_.clear();
  layer_ = nullptr;
  for (std::size_t i = 0; i < world.rootCount(); ++i) walk(world.root(i), 1.0f, kCanvasRect);
  sortModals(modals_);
  // Walking a modal collects none (layer_ is set), so modals_ stays as it is.
  for (const Node* modal : modals_) {
    layer_ = modal;
    walk(*modal, inheritedOpacity(*modal), inheritedClip(*modal));
  }
  layer_ = nullptr;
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

DrawList::Kind DrawList::kindOf(const Component& c) {
  if (c.is<Image>()) return Kind::kImage;
  if (c.is<Text>()) return Kind::kText;
  if (c.is<ScrollView>()) return Kind::kScrollView;
  if (c.is<Modal>()) return Kind::kModal;
  return Kind::kOther;
}

bool DrawList::isModalNode(const Node& node) {
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const Component& c = node.componentAt(i);
    if (c.enabled() && kindOf(c) == Kind::kModal) return true;
  }
  return false;
}

// The open modals of a subtree, in tree order.
void DrawList::collectModals(const Node& node) {
  if (!isDrawn(node)) return;
  if (isModalNode(node)) modals_.push_back(&node);
  for (std::size_t i = 0; i < node.childCount(); ++i) collectModals(node.child(i));
}

// Live and active, and not a modal other than the one being drawn: that one
// has its own turn (the world's measure notes it and those inside it).
bool DrawList::isWalked(const Node& node) {
  return isDrawn(node) && (&node == layer_ || !isModalNode(node));
}

// Two passes over the subtree: where each node draws, then the commands of
// what shows.
void DrawList::walk(const Node& node, float opacity, const Rect& clip) {
  reach_.clear();
  Vec3 origin{kCanvasWidth / 2, kCanvasHeight / 2, 0};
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
DrawList::Extent DrawList::measure(const Node& node, Vec3 origin, Vec2 scale) {
  if (!isDrawn(node)) return {};
  bool clipping = false;
  bool draws = false;
  bool overflows = false;
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const Component& c = node.componentAt(i);
    const Kind kind = kindOf(c);
    if (kind == Kind::kScrollView) clipping = true;
    if (!c.enabled()) continue;
    if (kind == Kind::kModal && &node != layer_) {
      if (layer_ == nullptr) collectModals(node);
      return {};
    }
    if (kind == Kind::kImage) draws = true;
    if (kind == Kind::kText) {
      const auto& text = static_cast<const Text&>(c);
      if (text.text.empty()) continue;
      draws = true;
      // A label that overflows its box may draw anywhere around it.
      Services& services = node.world().services();
      if (!text.layout(services.textMeasure(), services.textMeasureVersion()).fits)
        overflows = true;
    }
  }
  const std::size_t index = reach_.size();
  reach_.emplace_back();
  const Vec3 own = node.localPosition() + node.animationOffset();
  const Vec3 centre{origin.x + own.x * scale.x, origin.y + own.y * scale.y, 0};
  const Vec2 s{scale.x * node.scale().x, scale.y * node.scale().y};
  const float halfW = std::fabs(node.size().x * s.x) / 2;
  const float halfH = std::fabs(node.size().y * s.y) / 2;
  const Extent rect{centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
  Extent drawn = draws ? rect : Extent{};
  if (overflows) drawn = {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
  Extent children;
  // A clipping view off the canvas shows nothing of what it holds: its
  // content (the level list's cards while a level is played) is not walked.
  if (!clipping || shows(rect, kCanvasRect)) {
    for (std::size_t i = 0; i < node.childCount(); ++i)
      children.include(measure(node.child(i), centre, s));
  }
  if (clipping && !children.empty()) {
    children = {std::max(children.x0, rect.x0), std::max(children.y0, rect.y0),
                std::min(children.x1, rect.x1), std::min(children.y1, rect.y1)};
  }
  Reach& reach = reach_[index];
  reach.own = drawn;
  reach.subtree = drawn;
  reach.subtree.include(children);
  reach.nodes = reach_.size() - index;
  reach.clips = clipping;
  return reach.subtree;
}

void DrawList::add(const Node& node, float opacity, const Rect& clip, std::size_t& at) {
  if (!isWalked(node)) return;
  const Reach& reach = reach_[at];
  if (!shows(reach.subtree, clip)) {
    at += reach.nodes;
    return;
  }
  ++at;
  const float alpha = opacity * node.opacity();
  const Rect rect = node.canvasRect();
  if (shows(reach.own, clip)) {
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
      const Component& c = node.componentAt(i);
      if (!c.enabled()) continue;
      const Kind kind = kindOf(c);
      if (kind == Kind::kImage) {
        const auto* image = static_cast<const Image*>(&c);
        if (image->sprite) {
          commands_.emplace_back(SpriteQuad{rect, image->sprite, faded(image->color, alpha),
                                            image->cornerRadius, image->preserveAspect,
                                            image->borderWidth, faded(image->borderColor, alpha),
                                            node.size()});
        } else {
          FillRect fill{rect, faded(image->color, alpha), image->cornerRadius, image->borderWidth,
                        faded(image->borderColor, alpha)};
          if (openClips_ == 0 && hidesCanvas(fill, clip)) commands_.clear();
          commands_.emplace_back(fill);
        }
      } else if (kind == Kind::kText) {
        if (const auto* text = static_cast<const Text*>(&c); !text->text.empty()) {
          Services& services = node.world().services();
          commands_.emplace_back(TextRun{
              rect, text->text, text->layout(services.textMeasure(), services.textMeasureVersion()),
              text->bold, faded(text->color, alpha), text->hAlign, text->vAlign,
              node.worldScale()});
        }
      }
    }
  }
  const bool clipping = reach.clips;
  const Rect inner = clipping ? clip.intersect(rect) : clip;
  if (clipping) {
    commands_.emplace_back(PushClip{inner});
    ++openClips_;
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) add(node.child(i), alpha, inner, at);
  if (clipping) {
    commands_.emplace_back(PopClip{});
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
