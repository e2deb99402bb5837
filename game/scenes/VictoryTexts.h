#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The victory window's texts: a praise drawn at random, and the next step.
class VictoryTexts : public engine::Component {
 public:
  engine::Handle<engine::Text> praiseLabel;
  engine::Handle<engine::Text> nextLabel;

 protected:
  void start() override;
};

}  // namespace wordslice
