#pragma once

#include "app/Settings.h"
#include "app/scenes/SceneSetup.h"
#include "app/scenes/SceneTable.h"

namespace engine {
class World;
}

namespace wordslice::app {

// Sound assets, relative to the asset folder.
inline constexpr const char* kClickSound = "sounds/click.wav";
inline constexpr const char* kCompleteSound = "sounds/complete.wav";

// Registers every scene of the scene table with its builder and its back key.
void registerScenes(engine::World& world, const Settings& settings, const ExportJob& job = {});

}  // namespace wordslice::app
