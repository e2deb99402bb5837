#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The main menu: its captions and the choice of the tile size.
class MainMenu : public engine::Component {
 public:
  ProgressRecord progress;
  engine::Handle<engine::Text> playLabel;
  engine::Handle<engine::Text> languageLabel;
  engine::Handle<engine::Text> tileSizeHeading;
  engine::Handle<engine::Text> normalSizeLabel;
  engine::Handle<engine::Text> smallSizeLabel;
  engine::Handle<engine::Text> bigSizeLabel;
  engine::Handle<engine::Toggle> normalSizeToggle;
  engine::Handle<engine::Toggle> smallSizeToggle;
  engine::Handle<engine::Toggle> bigSizeToggle;
  // The tile size of the run: 0 normal, 1 big, -1 small.
  static inline int tileSize = 0;

  void chooseNormalSize();
  void chooseBigSize();
  void chooseSmallSize();

 protected:
  void awake() override;  // before anything in the menu starts
  void start() override;

 private:
  void chooseSize(int size, bool small, bool normal, bool big);
  void setToggles(bool small, bool normal, bool big);
};

}  // namespace wordslice
