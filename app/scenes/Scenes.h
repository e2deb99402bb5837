#pragma once

#include <string>

#include "app/Settings.h"
#include "game/common/SceneIndex.h"

namespace engine {
class World;
}

namespace wordslice::app {

// The build indexes the scenes are registered under, by their names in game/.
using enum wordslice::SceneIndex;

// Sound assets, relative to the asset folder.
inline constexpr const char* kClickSound = "sounds/click.wav";
inline constexpr const char* kCompleteSound = "sounds/complete.wav";

// What the level text export tool does when its scene starts.
struct ExportJob {
  std::string prefix;  // output path prefix, up to the level number
  int from = 0;        // the first level
  int count = 0;       // how many levels; none if 0
};

// Registers every scene of the game with its builder.
void registerScenes(engine::World& world, const Settings& settings, const ExportJob& job = {});

void buildBootScene(engine::World& world);
void buildLanguageScene(engine::World& world);
void buildTitleScene(engine::World& world);
void buildMenuScene(engine::World& world, const Settings& settings);
void buildGameScene(engine::World& world, const Settings& settings);
void buildExportScene(engine::World& world, const ExportJob& job);

}  // namespace wordslice::app
