#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace wordslice {

// The board's windows, and the one way they are opened.
class WindowsPrefab : public engine::Component {
 public:
  engine::Handle<engine::Node> winVictory;
  engine::Handle<engine::Node> RateWindow;
  engine::Handle<engine::Node> BIGImageWindow;
  engine::Handle<engine::Node> reglamentwindow;

  // Makes the window active, then plays the clip on it unless the name is empty.
  void ShowWindow(engine::Node* obj, const std::string& animName);
};

}  // namespace wordslice
