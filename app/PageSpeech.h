#pragma once

#include <string>

namespace engine {
class World;
}

namespace wordslice::app {

// What a screen reader is told of the game beside the scene's name: on the
// board, its progress line ("solved 3 of 20", in the player's language),
// which changes with each found word; empty elsewhere.
std::string boardProgressSpoken(const engine::World& world);

}  // namespace wordslice::app
