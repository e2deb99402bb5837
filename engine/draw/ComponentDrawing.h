#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

class Component;
class TextMeasure;

// What a component is to the draw list, read from its kind tag.
enum class ComponentPart : unsigned char { kOther, kImage, kText, kScrollView, kModal };
ComponentPart partOf(const Component& c);

// The measure a draw list fits labels with, and the version of its metrics.
struct LabelMeasure {
  TextMeasure& measure;
  std::uint64_t version;
};

// What an enabled component draws is decided in one place, by its part
// (ComponentDrawing.cpp), and both passes of a build ask it: the cull where
// the component draws, the list its command. Whatever puts a command in the
// list is thus counted by the cull.

// Where the component draws, given its node's box: nowhere, in the box, or
// anywhere (a label that overflows its box).
DrawList::Extent extentOf(const Component& c, ComponentPart part, const LabelMeasure& labels,
                          const DrawList::Extent& box);

// Appends the component's command, at its node's canvas rectangle and with
// the opacity it inherits: false for what draws nothing.
bool appendCommand(const Component& c, ComponentPart part, const LabelMeasure& labels,
                   const Rect& rect, float opacity, std::vector<DrawCommand>& commands);

}  // namespace engine
