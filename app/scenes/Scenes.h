#pragma once

#include "app/Settings.h"

namespace engine {
class World;
}

namespace wordslice::app {

// Build indexes of the game's scenes.
enum SceneIndex : int {
  kBootScene = 0,
  kLanguageScene = 1,
  kTitleScene = 2,
  kMenuScene = 3,
  kGameScene = 4,
};

// Sound assets, relative to the asset folder.
inline constexpr const char* kClickSound = "sounds/click.wav";
inline constexpr const char* kCompleteSound = "sounds/complete.wav";

// Registers every scene of the game with its builder.
void registerScenes(engine::World& world, const Settings& settings);

void buildBootScene(engine::World& world);
void buildLanguageScene(engine::World& world);
void buildTitleScene(engine::World& world);
void buildMenuScene(engine::World& world, const Settings& settings);
void buildGameScene(engine::World& world, const Settings& settings);

}  // namespace wordslice::app
