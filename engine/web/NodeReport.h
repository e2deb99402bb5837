#pragma once

#include <string>

#include "engine/draw/Letterbox.h"

namespace engine {
class World;
}

namespace engine::web {

// What the page's test hooks report, as JSON text.
//
// Every active node that is on the canvas, in tree order, as
// {"path", "text", "x", "y", "w", "h"}: its path of names from its root
// ("Canvas/Board/Next"), its label's text ("" if it has none) and its
// rectangle in CSS pixels from the canvas element's top-left corner, given
// where the canvas sits on the backing store (`box`) and how many
// backing-store pixels a CSS pixel is.
std::string nodesJson(const World& world, const Letterbox& box, float pixelsPerCss);
// The active scene: {"index", "name"}.
std::string sceneJson(const World& world);
// `text` as a JSON string, quotes included.
std::string jsonString(const std::string& text);

}  // namespace engine::web
