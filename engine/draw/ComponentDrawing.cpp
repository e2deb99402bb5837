/*
 * Turns image and text components into draw commands and tells how far each one's drawing may
 * reach. Both extentOf() and appendCommand() go through drawingOf(), so they agree on whether a
 * component draws at all. The part passed to them selects a cast, so it must be the one partOf()
 * gives for that same component.
 */
#include "engine/draw/ComponentDrawing.h"

#include <variant>

#include "engine/core/Overloaded.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// Opacity scales alpha alone: alpha 0.8 at opacity 0.5 becomes 0.4.
Color faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

constexpr float kUnbounded = 1e30f;

// What an enabled component draws, one alternative per kind of drawing.
struct DrawsNothing {};
struct ImageDrawing {
  const Image& image;
};
// Holds references into the component and its layout, so it is used within the visit and not
// stored.
struct TextDrawing {
  const Text& text;
  const TextLayout& layout;  // fitted with the measure the list was handed
};
using Drawing = std::variant<DrawsNothing, ImageDrawing, TextDrawing>;

// The one place that decides what a component draws. No default: a new part
// fails to compile here until it says what it draws.
Drawing drawingOf(const Component& c, ComponentPart part, const LabelMeasure& labels) {
  // The casts below are unchecked and rely on part matching the component's real type.
  switch (part) {
    case ComponentPart::kImage:
      return ImageDrawing{static_cast<const Image&>(c)};
    case ComponentPart::kText: {
      const auto& text = static_cast<const Text&>(c);
      // Empty text is dropped before a layout is requested, so it yields neither an extent nor a
      // command.
      if (text.text.empty()) return DrawsNothing{};
      return TextDrawing{text, text.layout(labels.measure, labels.version)};
    }
    case ComponentPart::kOther:
    case ComponentPart::kScrollView:
    case ComponentPart::kModal:
      return DrawsNothing{};
  }
  return DrawsNothing{};
}

}  // namespace

ComponentPart partOf(const Component& c) {
  if (c.is<Image>()) return ComponentPart::kImage;
  if (c.is<Text>()) return ComponentPart::kText;
  if (c.is<ScrollView>()) return ComponentPart::kScrollView;
  if (c.is<Modal>()) return ComponentPart::kModal;
  return ComponentPart::kOther;
}

DrawList::Extent extentOf(const Component& c, ComponentPart part, const LabelMeasure& labels,
                          const DrawList::Extent& box) {
  return std::visit(Overloaded{
                        [](const DrawsNothing&) { return DrawList::Extent{}; },
                        [&](const TextDrawing& t) {
                          // A label that doesn't fit may draw outside its box, so it gets a
                          // practically endless extent; culling by the box could drop text that is
                          // still visible.
                          return t.layout.fits ? box
                                               : DrawList::Extent{-kUnbounded, -kUnbounded,
                                                                  kUnbounded, kUnbounded};
                        },
                        // Whatever else draws, draws in its box.
                        [&](const auto&) { return box; },
                    },
                    drawingOf(c, part, labels));
}

// Commands are added at the end of the vector, so the order of calls is the order in the list. A
// fully faded component still adds its command and returns true.
bool appendCommand(const Component& c, ComponentPart part, const LabelMeasure& labels,
                   const Rect& rect, float opacity, std::vector<DrawCommand>& commands) {
  const Node& node = c.node();
  return std::visit(
      Overloaded{
          [](const DrawsNothing&) { return false; },
          [&](const ImageDrawing& d) {
            const Image& image = d.image;
            // Without a sprite the image becomes a plain filled rectangle with the same corners
            // and border. The sprite command also carries the node's own size beside the canvas
            // rectangle.
            if (image.sprite) {
              commands.emplace_back(SpriteQuad{rect, image.sprite, faded(image.color, opacity),
                                               image.cornerRadius, image.preserveAspect,
                                               image.borderWidth, faded(image.borderColor, opacity),
                                               node.size()});
            } else {
              commands.emplace_back(FillRect{rect, faded(image.color, opacity), image.cornerRadius,
                                             image.borderWidth, faded(image.borderColor, opacity)});
            }
            return true;
          },
          [&](const TextDrawing& d) {
            const Text& text = d.text;
            // The layout comes from the same measure and version that extentOf() uses when given
            // the same labels, so both see the same fit.
            commands.emplace_back(TextRun{rect, text.text, d.layout, text.bold,
                                          faded(text.color, opacity), text.hAlign, text.vAlign,
                                          node.worldScale()});
            return true;
          },
      },
      drawingOf(c, part, labels));
}

}  // namespace engine
