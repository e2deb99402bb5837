#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace wordslice {

// The border colour of the board in play: its palette entry.
engine::Color levelBorder();

// Every tile of the list gets the grey border; tiles that are gone are skipped.
void greyBorders(const std::vector<engine::Handle<engine::Node>>& tiles);

}  // namespace wordslice
