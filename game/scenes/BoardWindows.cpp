/*
 * Activates a window before playing its clip; a null window is ignored.
 */
#include "game/scenes/BoardWindows.h"

#include "game/common/SceneTools.h"

namespace wordslice {

void BoardWindows::showWindow(engine::Node* window, const std::string& clip) {
  if (window == nullptr) return;
  window->setActive(true);
  if (!clip.empty()) playFirst(window, clip);
}

}  // namespace wordslice
