#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/scenes/NodePaths.h"
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/Text.h"

// Small builders for scene data: a node, a panel, a label, a button.
namespace wordslice::app::kit {

// The root of a scene's nodes, "Canvas", the size of the canvas: built
// 1080 x 1920, it takes the screen's height as it changes.
engine::Node& canvas(engine::World& world);

// Holds a node built on the 1080 x 1920 canvas to the top or bottom edge, or
// between both, of the canvas the screen has (see engine::Anchor).
using Edge = engine::Anchor::Edge;
engine::Node& anchored(engine::Node& node, Edge edge);

engine::Node& node(engine::Node& parent, std::string_view name, engine::Vec3 at, engine::Vec2 size);

// A node filled with a colour (an Image without a sprite).
engine::Node& panel(engine::Node& parent, std::string_view name, engine::Vec3 at, engine::Vec2 size,
                    engine::Color color, float radius = 0);

// A label filling its node.
engine::Text& label(engine::Node& parent, std::string_view name, std::string text, engine::Vec3 at,
                    engine::Vec2 size, float fontSize, engine::Color color, bool bold = false);

// A rounded button with a centred caption of one line (a child named
// part::kLabel, kept clear of the round ends); the click runs `onClick`. It
// takes taps in at least engine::kMinimumTouch each way.
engine::Node& button(engine::Node& parent, std::string_view name, engine::Vec3 at,
                     engine::Vec2 size, engine::Color fill, std::function<void()> onClick);
engine::Text& buttonLabel(engine::Node& button);

// An animation player with the game's clips.
engine::Animation& animated(engine::Node& node);

// The layer of a question put to the player over the other windows: the
// rate dialog, which a finished level opens together with the victory
// window, is answered before the victory window can be reached.
inline constexpr int kPromptLayer = engine::Modal::kWindows + 1;

// A full-screen modal window: a shade that dims and blocks everything under
// it, as tall as the canvas, and a white card (child part::kDialog) of the
// given size in its middle; the window starts hidden.
engine::Node& window(engine::Node& parent, std::string_view name, engine::Vec2 cardSize,
                     int layer = engine::Modal::kWindows);

// Scroll cues on a vertical scroll view (the viewport node): a thumb along
// its right edge and faded edges, top and bottom, in `edge` colour, shown
// while more of the content lies that way.
void scrollCues(engine::Node& viewport, engine::Color edge);

}  // namespace wordslice::app::kit
