#pragma once

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace wordslice::app {

// Starts the game at --scene: a build index or a scene name, or the boot
// scene when none is given. A scene started directly speaks the language
// stored in the save file, as it would after the language scene.
void requestFirstScene(engine::World& world, const std::string& scene);

}  // namespace wordslice::app
