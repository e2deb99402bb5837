/*
 * Holds handles to the dialog's title, body and button texts, which start fills in the current
 * language.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The rules dialog.
class ReglamentWindow : public engine::Component {
 public:
  engine::Handle<engine::Text> uppanel;
  engine::Handle<engine::Text> reglament;
  engine::Handle<engine::Text> ok;

 protected:
  void start() override;
};

}  // namespace wordslice
