#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The progress reset of the current language, offered once the player has
// completed `value` levels in it.
class ProgressReset : public engine::Component {
 public:
  ProgressRecord progress;
  engine::Handle<engine::Node> resetButton;
  engine::Handle<engine::Node> confirmWindow;
  engine::Handle<engine::Text> resetLabel;
  engine::Handle<engine::Text> warning;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> okLabel;
  int levelsToOffer = 1;

  // Opens the confirmation window.
  void showConfirmation();
  // The current language starts again at its first level; the decoys saved
  // for the level in play stay.
  void clearProgress();

 protected:
  void start() override;
};

}  // namespace wordslice
