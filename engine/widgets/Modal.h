#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Node;
class World;

// A window that sits above the rest of the world while it is active. Modals
// are drawn after everything else, ordered by layer and, within a layer, in
// the order they were opened (the one opened last on top). Taps, drags and
// the wheel reach only the topmost one: whatever lies under it, the scene and
// the modals opened before it, is blocked. A modal's own shade (scene data)
// dims what it covers. A modal inside another one is drawn in its own turn.
class Modal : public Component {
 public:
  static constexpr int kWindows = 0;  // a scene's windows
  static constexpr int kAds = 100;    // full-screen ads, above every window

  int layer = kWindows;

  // When the modal was last opened: a number that grows with every opening.
  std::uint64_t openedAt() const { return openedAt_; }

 protected:
  void awake() override;
  void activated() override;

 private:
  std::uint64_t openedAt_ = 0;
};

// The open modals (enabled, active in hierarchy, not being destroyed), from
// the bottom one to the topmost.
std::vector<const Node*> openModals(const World& world);
// Puts modals (in tree order) in the order they are drawn: by layer, then by
// the time they opened, the topmost last.
void sortModals(std::vector<const Node*>& modals);
// The topmost open modal; null when none is open.
const Node* topModal(const World& world);
// The modal a node is drawn in: the nearest ancestor-or-self with an enabled
// Modal; null for the world under the modals.
const Node* modalOf(const Node& node);
// True when a tap, drag or wheel on the node may reach it: no modal is open,
// or the node is drawn in the topmost one.
bool reachable(const World& world, const Node& node);

}  // namespace engine
