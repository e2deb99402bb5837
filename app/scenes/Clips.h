#pragma once

#include "engine/anim/Clip.h"

namespace wordslice::app {

// Every animation clip of the game's scenes, in one shared library.
engine::ClipLibraryPtr gameClips();

}  // namespace wordslice::app
