#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "game/boardmodel/BoardModel.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

class AdsManager;
class PhotoTiles;
class LetterTiles;
class HintPanel;
class LevelCompleteSound;
class BoardWindows;

// The board controller: builds a level's board, recognises found words every
// frame, and finishes the level.
class BoardController : public engine::Component {
 public:
  static constexpr const char* kPlaceholder = BoardModel::kPlaceholder;

  int foundCount = 0;  // found words of the level in play
  // What the letter tiles, the photos and the hints share with the board.
  BoardModel model;
  // The board's other components, found on its node when it starts.
  engine::Handle<HintPanel> hintPanel;
  engine::Handle<LevelCompleteSound> sounds;
  engine::Handle<LetterTiles> letterTiles;
  engine::Handle<PhotoTiles> photoTiles;
  engine::Handle<BoardWindows> dialogs;
  engine::Handle<AdsManager> adsManager;
  ProgressRecord progress;
  int builtLevel = -1;
  engine::Handle<engine::Node> pleaseWaitPanel;
  engine::Handle<engine::Text> progressLine;
  engine::Handle<engine::Text> levelTitle;
  engine::Handle<engine::Text> coinsLabel;
  engine::Handle<engine::Node> tileGrid;
  // The board is built a part a frame, behind the please-wait panel, where
  // the platform builds in steps (engine::Services::buildsInSteps: a web page,
  // whose frames also pay for their drawing); else all in the frame of the
  // opening. Either way it ends the same.
  bool buildInSteps = false;

  // Opens the level of GameTables::levelIndex; builds it unless it
  // is the board already built.
  void openLevel();
  // Mixes the on-screen order of the letter tiles.
  void shuffleTiles();
  // Shows the balance in the save file, after coins were paid from elsewhere.
  void showCoins();

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void buildBoard();
  // The parts of a board's build, in their order: the level read, its
  // letter tiles, its photos, the tiles set out.
  static constexpr auto buildParts();
  void readLevel();
  void makeLetterTiles();
  void buildPhotos();
  // Hides the tiles of the words found before, shuffles and plays the
  // tiles' appearance.
  void setOutTiles();
  engine::Routine buildInParts();
  // What follows a board's build: a record that holds every word finishes
  // the level, the first level shows its rules.
  void boardBuilt();
  // The built board comes out from behind the please-wait panel.
  void revealBoard();
  void playAppearance();
  void showProgress();
  // Shows the balance in the save file, read afresh into `record`.
  void showCoinsOf(ProgressRecord& record);
  void showTitleAndCoins();
  void solveWord(std::size_t word);
  // The words of the level that the record as last loaded holds as found,
  // each once; entries that name no word of the level are left out.
  std::vector<int> foundWords() const;
  // The level's word count, or all the words its list holds in the language
  // when that is fewer.
  int wordsToFind() const;
  // Whether the record as last loaded holds every word the level asks for.
  bool allWordsFound() const;
  void completeLevel();
  void openArrivedLevel();
  engine::Routine hidePleaseWait();
  engine::Routine showInterstitialLater();
  engine::Routine playClosingClip();

  int builds_ = 0;         // boards built so far: a finished board's routine knows its own
  int awaitedLevel_ = -1;  // opened while its files were on their way
  bool buildingInParts_ = false;
};

}  // namespace wordslice
