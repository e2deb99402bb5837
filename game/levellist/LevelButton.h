#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// One button of the level list.
class LevelButton : public engine::Component {
 public:
  engine::Handle<engine::Image> preview;
  engine::Handle<engine::Text> caption;
  engine::Handle<engine::Node> lock;
  engine::Handle<engine::Slider> progressBar;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> finishedMark;
  engine::Handle<engine::Image> currentMark;
  int levelIndex = 0;  // the level index of this button
};

}  // namespace wordslice
