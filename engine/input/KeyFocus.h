#pragma once

#include <vector>

namespace engine {

class Node;
class World;

// The keyboard's way over the scene: Tab and the arrow keys move a focus over
// the controls that a tap would reach now (those a hit test at their middle
// finds: drawn, within their scroll view, not under a modal), and Enter or
// Space taps the focused one. The world keeps the focus and the draw list
// rings it, so every backend shows it.
enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// The controls a tap reaches now, in reading order: by rows, top to bottom,
// each row left to right.
std::vector<Node*> focusableControls(const World& world);

// Moves the focus; false when Next or Previous go past the last or first
// control (the focus is then taken away, for the page's own controls to have
// it), or there is no control at all.
bool moveKeyFocus(World& world, FocusMove move);

// Taps the focused control at its middle, in the next frame; false if none
// is focused or a tap no longer reaches it.
bool pressKeyFocus(World& world);

}  // namespace engine
