#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

class MAINCreatorTiles;
class CreateImageTile;
class CreateTextTile;
class LevelContent;

// The level list of the game scene: one button per level, finished, current
// or locked, of which only the current one opens its level.
class LevelBulding : public engine::Component {
 public:
  // Where the list panel goes while a level is played.
  static constexpr engine::Vec3 kAway{5000, 5000, 5000};

  ProgressRecord newsaves;
  // The board's components, set by the scene.
  engine::Handle<MAINCreatorTiles> creatorTiles;
  engine::Handle<CreateImageTile> createImage;
  engine::Handle<CreateTextTile> createText;
  engine::Handle<engine::Node> LContent;
  engine::Template LPrefs;
  engine::Handle<engine::Text> chooselevel;
  int NumberLevels = 0;
  engine::Handle<engine::Node> LevelPanelCanvas;
  engine::Handle<engine::Node> PleaseWaitPanel;
  engine::Handle<engine::Node> VictoryWindow;
  // The containers of the board's tiles: the letter grid and the photo row.
  engine::Handle<engine::Node> AllTilesContent;
  engine::Handle<engine::Node> AllImagesContent;
  std::vector<engine::SpritePtr> childrenimage;
  int activeLevelIndex = -1;
  std::vector<engine::Handle<engine::Node>> levelsList;

  // The board's back control: the list again, the board left as it is.
  void BackLevelOnClick();
  // The victory window's next step: the list again, the finished board gone.
  void NextbuttonOnClick();

 protected:
  void start() override { startRoutine(StartAsynk()); }

 private:
  engine::Routine StartAsynk();
  void InstantiateLevel(int a);
  void CheckLevelProgress();
  void ApplyState(LevelContent& button, bool building);
  void OpenLevel(int a);
};

}  // namespace wordslice
