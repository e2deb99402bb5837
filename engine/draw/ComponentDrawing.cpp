#include "engine/draw/ComponentDrawing.h"

#include "engine/core/Overloaded.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

Color faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

constexpr float kUnbounded = 1e30f;

}  // namespace

ComponentPart partOf(const Component& c) {
  if (c.is<Image>()) return ComponentPart::kImage;
  if (c.is<Text>()) return ComponentPart::kText;
  if (c.is<ScrollView>()) return ComponentPart::kScrollView;
  if (c.is<Modal>()) return ComponentPart::kModal;
  return ComponentPart::kOther;
}

// No default: a new part fails to compile here until it says what it draws.
ComponentDrawing drawingOf(const Component& c, ComponentPart part, TextMeasure& measure,
                           std::uint64_t measureVersion) {
  switch (part) {
    case ComponentPart::kImage:
      return ImageDrawing{static_cast<const Image&>(c)};
    case ComponentPart::kText: {
      const auto& text = static_cast<const Text&>(c);
      if (text.text.empty()) return DrawsNothing{};
      return TextDrawing{text, text.layout(measure, measureVersion)};
    }
    case ComponentPart::kOther:
    case ComponentPart::kScrollView:
    case ComponentPart::kModal:
      return DrawsNothing{};
  }
  return DrawsNothing{};
}

DrawList::Extent extentOf(const ComponentDrawing& drawing, const DrawList::Extent& box) {
  return std::visit(Overloaded{
                        [](const DrawsNothing&) { return DrawList::Extent{}; },
                        [&](const TextDrawing& t) {
                          return t.layout.fits ? box
                                               : DrawList::Extent{-kUnbounded, -kUnbounded,
                                                                  kUnbounded, kUnbounded};
                        },
                        // Whatever else draws, draws in its box.
                        [&](const auto&) { return box; },
                    },
                    drawing);
}

std::optional<DrawCommand> commandOf(const ComponentDrawing& drawing, const Node& node,
                                     const Rect& rect, float opacity) {
  return std::visit(
      Overloaded{
          [](const DrawsNothing&) -> std::optional<DrawCommand> { return std::nullopt; },
          [&](const ImageDrawing& d) -> std::optional<DrawCommand> {
            const Image& image = d.image;
            if (image.sprite) {
              return SpriteQuad{rect,
                                image.sprite,
                                faded(image.color, opacity),
                                image.cornerRadius,
                                image.preserveAspect,
                                image.borderWidth,
                                faded(image.borderColor, opacity),
                                node.size()};
            }
            return FillRect{rect, faded(image.color, opacity), image.cornerRadius,
                            image.borderWidth, faded(image.borderColor, opacity)};
          },
          [&](const TextDrawing& d) -> std::optional<DrawCommand> {
            const Text& text = d.text;
            return TextRun{
                rect,        text.text,   d.layout,         text.bold, faded(text.color, opacity),
                text.hAlign, text.vAlign, node.worldScale()};
          },
      },
      drawing);
}

}  // namespace engine
