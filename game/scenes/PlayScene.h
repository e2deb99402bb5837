#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The main menu: its captions and the choice of the tile size.
class PlayScene : public engine::Component {
 public:
  ProgressRecord newsaves;
  engine::Handle<engine::Text> playtext;
  engine::Handle<engine::Text> langtext;
  engine::Handle<engine::Text> chooseSize;
  engine::Handle<engine::Text> normalTile;
  engine::Handle<engine::Text> smallTile;
  engine::Handle<engine::Text> bigTile;
  engine::Handle<engine::Toggle> normalTileToogle;
  engine::Handle<engine::Toggle> smallTileToogle;
  engine::Handle<engine::Toggle> bigTileToogle;
  // The tile size of the run: 0 normal, 1 big, -1 small.
  static inline int sizeTiles = 0;

  void SetToogleNormal();
  void SetToogleBig();
  void SetToogleSmall();

 protected:
  void awake() override;  // before anything in the menu starts
  void start() override;

 private:
  void SetSizeToogle(int size, bool small, bool normal, bool big);
  void SetToggles(bool small, bool normal, bool big);
};

}  // namespace wordslice
