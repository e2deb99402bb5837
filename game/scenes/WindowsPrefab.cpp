/*
 * Opens a window by activating its node before playing the clip; a null node is ignored.
 */
#include "game/scenes/WindowsPrefab.h"

#include "game/common/SceneTools.h"

namespace wordslice {

void WindowsPrefab::ShowWindow(engine::Node* obj, const std::string& animName) {
  if (obj == nullptr) return;
  obj->setActive(true);
  if (!animName.empty()) playFirst(obj, animName);
}

}  // namespace wordslice
