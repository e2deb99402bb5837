#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// One button of the language window.
class LanguageButton : public engine::Component {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> label;
  int language = 0;
};

}  // namespace wordslice
