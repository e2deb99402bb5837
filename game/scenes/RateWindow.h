#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The rate dialog: invites the player to rate the game in the store.
class RateWindow : public engine::Component {
 public:
  engine::Handle<engine::Text> uppanel;
  engine::Handle<engine::Text> reglament;
  engine::Handle<engine::Text> rate;
  engine::Handle<engine::Text> glose;
  engine::Handle<engine::Node> iwindow;
  ProgressRecord newsaves;

  // Stores that the player has rated, then opens the game's store page.
  void OpenUrl();

 protected:
  void start() override;
};

}  // namespace wordslice
