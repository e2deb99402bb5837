#pragma once

#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

class BoardController;
class PhotoTiles;
class LetterTiles;
class LevelButton;

// The level list of the game scene: one button per level, finished, current
// or locked, of which only the current one opens its level.
class LevelList : public engine::Component {
 public:
  // Where the list panel goes while a level is played.
  static constexpr engine::Vec3 kAway{5000, 5000, 5000};
  // The clip a locked level's button plays when tapped, from `clips`: it
  // opens nothing, and shows so.
  static constexpr const char* kLockedClip = "LevelLocked";
  engine::ClipLibraryPtr clips;

  ProgressRecord progress;
  // The board's components, set by the scene.
  engine::Handle<BoardController> boardController;
  engine::Handle<PhotoTiles> photoTiles;
  engine::Handle<LetterTiles> letterTiles;
  engine::Handle<engine::Node> buttonContainer;
  engine::Template buttonTemplate;
  engine::Handle<engine::Text> heading;
  int levelCount = 0;
  engine::Handle<engine::Node> panel;
  engine::Handle<engine::Node> pleaseWaitPanel;
  engine::Handle<engine::Node> victoryWindow;
  // The containers of the board's tiles: the letter grid and the photo row.
  engine::Handle<engine::Node> letterTileContainer;
  engine::Handle<engine::Node> photoContainer;
  std::vector<engine::SpritePtr> previews;
  int openedLevel = -1;
  std::vector<engine::Handle<engine::Node>> buttons;

  // The board's back control: the list again, the board left as it is.
  void onBack();
  // The victory window's next step: the list again, the finished board gone.
  void onNext();

 protected:
  void start() override { startRoutine(buildButtons()); }

 private:
  engine::Routine buildButtons();
  void addButton(int level);
  void refreshButtons();
  void applyState(LevelButton& button, bool building);
  // Above the count of completed levels, as the record was last loaded.
  bool isLocked(int level) const;
  void shake(engine::Node& card);
  void openLevel(int level);
};

}  // namespace wordslice
