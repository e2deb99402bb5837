#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace wordslice {
class LevelList;
}

namespace wordslice::app {

// The level button: the level's preview, caption and progress, with the
// marks of a finished, current or locked level.
engine::Template levelButtonTemplate();

// The level list panel in front of the board, with the list's component;
// the caller links it to the board.
LevelList& levelListPanel(engine::Node& root);

}  // namespace wordslice::app
