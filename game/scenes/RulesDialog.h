/*
 * Three text handles and a start override that captions them; the dialog keeps no other state.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The rules dialog.
class RulesDialog : public engine::Component {
 public:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> rules;
  engine::Handle<engine::Text> okLabel;

 protected:
  void start() override;
};

}  // namespace wordslice
