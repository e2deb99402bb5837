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
class LevelContent : public engine::Component {
 public:
  engine::Handle<engine::Image> previewImage;
  engine::Handle<engine::Text> namesbutton;
  engine::Handle<engine::Node> s_lock;
  engine::Handle<engine::Slider> sliderlevelbutton;
  engine::Handle<engine::Button> level;
  engine::Handle<engine::Image> check;
  engine::Handle<engine::Image> ActiveCheck;
  int count = 0;  // the level index of this button
};

}  // namespace wordslice
