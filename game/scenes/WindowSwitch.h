#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/common/SceneTools.h"

namespace wordslice {

// Shows and closes one window, with or without a clip.
class WindowSwitch : public engine::Component {
 public:
  engine::Handle<engine::Node> window;

  void playClip(const std::string& clip) { playFirst(window.get(), clip); }
  void close() { setActive(window, false); }
  void show() { setActive(window, true); }
};

}  // namespace wordslice
