/*
 * Once a clip on this node raises "EndAnimation", the mainPrefab node is deactivated, if it still
 * exists.
 */
#include "game/board/PrefabComponentTiles.h"

namespace wordslice {

void PrefabComponentTiles::awake() {
  node().setClipEventHandler("EndAnimation", [this] { EndAnimation(); });
}

void PrefabComponentTiles::EndAnimation() {
  if (engine::Node* part = mainPrefab.get()) part->setActive(false);
}

}  // namespace wordslice
