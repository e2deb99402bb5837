#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The please-wait panel's text.
class PleaseWaitPanel : public engine::Component {
 public:
  engine::Handle<engine::Text> label;

 protected:
  void start() override;
};

}  // namespace wordslice
