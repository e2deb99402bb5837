#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The rate dialog: invites the player to rate the game in the store.
class RateDialog : public engine::Component {
 public:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> invitation;
  engine::Handle<engine::Text> rateLabel;
  engine::Handle<engine::Text> closeLabel;
  engine::Handle<engine::Node> window;
  ProgressRecord progress;

  // Stores that the player has rated, then opens the game's store page.
  void openStorePage();

 protected:
  void start() override;
};

}  // namespace wordslice
