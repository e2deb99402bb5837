/*
 * Hides hiddenAtEnd when a clip raises its EndAnimation event, and tells a leaving tile by its
 * disabled button; no button means not leaving.
 */
#include "game/tiles/TileComponent.h"

#include "engine/widgets/Button.h"

namespace wordslice {

void TileComponent::awake() {
  node().setClipEventHandler("EndAnimation", [this] { hideAtClipEnd(); });
}

bool TileComponent::isLeaving(engine::Node& tile) {
  const auto* button = tile.componentInChildren<engine::Button>();
  return button != nullptr && !button->interactable;
}

void TileComponent::hideAtClipEnd() {
  if (engine::Node* part = hiddenAtEnd.get()) part->setActive(false);
}

}  // namespace wordslice
