#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;
class World;

// The node whose button or toggle takes a tap at `canvasPoint`: the topmost
// raycast target under the point (inside every clip), then its nearest
// ancestor-or-self with an enabled control. Null if that control is not
// interactable (unless it is a button that answers refused taps) or there is
// none. While a modal is open, only what is drawn
// in the topmost one can take the tap.
Node* hitTest(const World& world, Vec2 canvasPoint);

}  // namespace engine
