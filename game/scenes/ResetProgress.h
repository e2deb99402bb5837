#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The progress reset of the current language, offered once the player has
// completed `value` levels in it.
class ResetProgress : public engine::Component {
 public:
  ProgressRecord newsaves;
  engine::Handle<engine::Node> ResetButton;
  engine::Handle<engine::Node> ResetWindow;
  engine::Handle<engine::Text> textReset;
  engine::Handle<engine::Text> reglament;
  engine::Handle<engine::Text> uppanel;
  engine::Handle<engine::Text> ok;
  int value = 1;

  // Opens the confirmation window.
  void Show();
  // The current language starts again at its first level; the decoys saved
  // for the level in play stay.
  void ClearProgress();

 protected:
  void start() override;
};

}  // namespace wordslice
