#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// Small builders for scene data: a node, a panel, a label, a button.
namespace wordslice::app::kit {

engine::Node& node(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size);

// A node filled with a colour (an Image without a sprite).
engine::Node& panel(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size,
                    engine::Color color, float radius = 0);

// A label filling its node.
engine::Text& label(engine::Node& parent, std::string name, std::string text, engine::Vec3 at,
                    engine::Vec2 size, float fontSize, engine::Color color, bool bold = false);

// A rounded button with a centred caption of one line (a child named
// "Label", kept clear of the round ends); the click runs `onClick`.
engine::Node& button(engine::Node& parent, std::string name, engine::Vec3 at, engine::Vec2 size,
                     engine::Color fill, std::function<void()> onClick);
engine::Text& buttonLabel(engine::Node& button);

// An animation player with the game's clips.
engine::Animation& animated(engine::Node& node);

// A full-screen window: a shade that swallows taps and a white card
// (child "Dialog") of the given size; the window starts hidden.
engine::Node& window(engine::Node& parent, std::string name, engine::Vec2 cardSize);

}  // namespace wordslice::app::kit
