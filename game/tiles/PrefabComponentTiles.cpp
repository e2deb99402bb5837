/*
 * Ties the clips' EndAnimation event to hiding mainPrefab, and reads a switched-off button as a
 * tile on its way out; without a button, a tile isn't leaving.
 */
#include "game/tiles/PrefabComponentTiles.h"

#include "engine/widgets/Button.h"

namespace wordslice {

void PrefabComponentTiles::awake() {
  node().setClipEventHandler("EndAnimation", [this] { EndAnimation(); });
}

bool PrefabComponentTiles::Leaving(engine::Node& tile) {
  const auto* button = tile.componentInChildren<engine::Button>();
  return button != nullptr && !button->interactable;
}

void PrefabComponentTiles::EndAnimation() {
  if (engine::Node* part = mainPrefab.get()) part->setActive(false);
}

}  // namespace wordslice
