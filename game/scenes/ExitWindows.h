#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/common/SceneTools.h"

namespace wordslice {

// Shows and closes one window, with or without a clip.
class ExitWindows : public engine::Component {
 public:
  engine::Handle<engine::Node> game;

  void ExitAnim(const std::string& nameAnim) { playFirst(game.get(), nameAnim); }
  void Close() { setActive(game, false); }
  void Show() { setActive(game, true); }
};

}  // namespace wordslice
