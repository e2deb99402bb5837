#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/draw/DrawList.h"

namespace engine {

class Component;
class Image;
class Node;
class Text;
class TextMeasure;

// What a component is to the draw list, read from its kind tag.
enum class ComponentPart : unsigned char { kOther, kImage, kText, kScrollView, kModal };
ComponentPart partOf(const Component& c);

// What an enabled component draws. drawingOf is the one place that decides
// it, by the component's part; the measure pass takes where it draws from
// it and the add pass its command, so nothing drawn escapes the cull.
struct DrawsNothing {};
struct ImageDrawing {
  const Image& image;
};
struct TextDrawing {
  const Text& text;
  const TextLayout& layout;  // fitted with the measure the list was handed
};
using ComponentDrawing = std::variant<DrawsNothing, ImageDrawing, TextDrawing>;

ComponentDrawing drawingOf(const Component& c, ComponentPart part, TextMeasure& measure,
                           std::uint64_t measureVersion);

// Where a drawing lies, given its node's box: in the box, except a label
// that overflows it, which may draw anywhere.
DrawList::Extent extentOf(const ComponentDrawing& drawing, const DrawList::Extent& box);

// The command a drawing puts in the list, at its node's canvas rectangle and
// with its inherited opacity; none for what draws nothing.
std::optional<DrawCommand> commandOf(const ComponentDrawing& drawing, const Node& node,
                                     const Rect& rect, float opacity);

}  // namespace engine
