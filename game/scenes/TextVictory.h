#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The victory window's texts: a praise drawn at random, and the next step.
class TextVictory : public engine::Component {
 public:
  engine::Handle<engine::Text> victorytext;
  engine::Handle<engine::Text> nexttext;

 protected:
  void start() override;
};

}  // namespace wordslice
