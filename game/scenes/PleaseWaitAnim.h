/*
 * A component that keeps a handle to one text widget and overrides start as its only method.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The please-wait panel's text.
class PleaseWaitAnim : public engine::Component {
 public:
  engine::Handle<engine::Text> pleasewaittext;

 protected:
  void start() override;
};

}  // namespace wordslice
