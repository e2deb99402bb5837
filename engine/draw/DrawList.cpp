#include "engine/draw/DrawList.h"

#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

Color faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

bool isDrawn(const Node& node) { return node.activeSelf() && !node.destroyPending(); }

bool isModal(const Node& node) {
  const auto* m = node.component<Modal>();
  return m != nullptr && m->enabled();
}

bool clips(const Node& node) { return node.component<ScrollView>() != nullptr; }

// The opacity and clip that a modal's ancestors pass on to it.
float inheritedOpacity(const Node& node) {
  float alpha = 1;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) alpha *= n->opacity();
  return alpha;
}
Rect inheritedClip(const Node& node) {
  Rect clip = kCanvas;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) {
    if (clips(*n)) clip = clip.intersect(n->canvasRect());
  }
  return clip;
}

// A modal (other than the one walked) is left for its own turn.
void hitWalk(const Node& node, Vec2 p, const Rect& clip, const Node*& hit, const Node* layer) {
  if (!isDrawn(node) || (&node != layer && isModal(node))) return;
  const Rect rect = node.canvasRect();
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const auto* g = dynamic_cast<const Graphic*>(&node.componentAt(i));
    if (g != nullptr && g->enabled() && g->raycastTarget && clip.contains(p) && rect.contains(p)) {
      hit = &node;
    }
  }
  const Rect inner = clips(node) ? clip.intersect(rect) : clip;
  for (std::size_t i = 0; i < node.childCount(); ++i) hitWalk(node.child(i), p, inner, hit, layer);
}

}  // namespace

// The world under the modals first, then every open modal from the bottom up.
void DrawList::build(const World& world) {
  commands_.clear();
  layer_ = nullptr;
  for (std::size_t i = 0; i < world.rootCount(); ++i) add(world.root(i), 1.0f, kCanvas);
  for (const Node* modal : openModals(world)) {
    layer_ = modal;
    add(*modal, inheritedOpacity(*modal), inheritedClip(*modal));
  }
  layer_ = nullptr;
}

void DrawList::add(const Node& node, float opacity, const Rect& clip) {
  if (!isDrawn(node) || (&node != layer_ && isModal(node))) return;
  const float alpha = opacity * node.opacity();
  const Rect rect = node.canvasRect();
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    const Component& c = node.componentAt(i);
    if (!c.enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
      if (image->sprite) {
        commands_.emplace_back(SpriteQuad{rect, image->sprite, faded(image->color, alpha),
                                          image->cornerRadius, image->preserveAspect,
                                          image->borderWidth, faded(image->borderColor, alpha)});
      } else {
        commands_.emplace_back(FillRect{rect, faded(image->color, alpha), image->cornerRadius,
                                        image->borderWidth, faded(image->borderColor, alpha)});
      }
    } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
      if (!text->text.empty()) {
        Services& services = node.world().services();
        commands_.emplace_back(TextRun{
            rect, text->text, text->layout(services.textMeasure(), services.textMeasureVersion()),
            text->bold, faded(text->color, alpha), text->hAlign, text->vAlign, node.worldScale()});
      }
    }
  }
  const bool clipping = clips(node);
  const Rect inner = clipping ? clip.intersect(rect) : clip;
  if (clipping) commands_.emplace_back(PushClip{inner});
  for (std::size_t i = 0; i < node.childCount(); ++i) add(node.child(i), alpha, inner);
  if (clipping) commands_.emplace_back(PopClip{});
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

Node* hitTest(const World& world, Vec2 canvasPoint) {
  const Node* hit = nullptr;
  if (const Node* top = topModal(world)) {  // nothing under it takes a tap
    const Rect clip = inheritedClip(*top);
    hitWalk(*top, canvasPoint, clip, hit, top);
  } else {
    for (std::size_t i = 0; i < world.rootCount(); ++i)
      hitWalk(world.root(i), canvasPoint, kCanvas, hit, nullptr);
  }
  for (const Node* n = hit; n != nullptr; n = n->parent()) {
    if (const auto* b = n->component<Button>(); b != nullptr && b->enabled()) {
      return b->interactable ? const_cast<Node*>(n) : nullptr;
    }
    if (const auto* t = n->component<Toggle>(); t != nullptr && t->enabled()) {
      return t->interactable ? const_cast<Node*>(n) : nullptr;
    }
  }
  return nullptr;
}

}  // namespace engine
