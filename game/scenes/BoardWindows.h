#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace wordslice {

// The board's windows, and the one way they are opened.
class BoardWindows : public engine::Component {
 public:
  engine::Handle<engine::Node> victoryWindow;
  engine::Handle<engine::Node> rateWindow;
  engine::Handle<engine::Node> zoomWindow;
  engine::Handle<engine::Node> rulesWindow;

  // Makes the window active, then plays the clip on it unless the name is empty.
  void showWindow(engine::Node* window, const std::string& clip);
};

}  // namespace wordslice
