#pragma once

#include <functional>

namespace engine {

class Node;

// A template builds a node subtree under the given parent, with its own local
// placement, and returns the subtree's root. Instantiate it through
// World::instantiate so that the new components wake up together.
using Template = std::function<Node&(Node& parent)>;

}  // namespace engine
