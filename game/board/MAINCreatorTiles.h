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
class CreateImageTile;
class CreateTextTile;
class GetHints;
class PrefabComponentTiles;
class LevelCompleteSound;
class BoardWindows;

// The board controller: builds a level's board, recognises found words every
// frame, and finishes the level.
class MAINCreatorTiles : public engine::Component {
 public:
  static constexpr const char* kPlaceholder = BoardModel::kPlaceholder;

  int AC = 0;  // found words of the level in play
  // What the letter tiles, the photos and the hints share with the board.
  BoardModel model;
  // The board's other components, found on its node when it starts.
  engine::Handle<GetHints> get;
  engine::Handle<LevelCompleteSound> sou;
  engine::Handle<CreateTextTile> createText;
  engine::Handle<CreateImageTile> createImage;
  engine::Handle<BoardWindows> windowsPrefab;
  engine::Handle<PrefabComponentTiles> prefabComponent;
  engine::Handle<AdsManager> adsManager;
  ProgressRecord newsaves;
  int activeLevelIndex = -1;
  engine::Handle<engine::Node> PleaseWaitPanel;
  engine::Handle<engine::Text> lineProgress;
  engine::Handle<engine::Text> LevelName;
  engine::Handle<engine::Text> CoinsCount;
  engine::Handle<engine::Node> scroll;

  // Opens the level of GameTables::levelIndex; builds it unless it
  // is the board already built.
  void StartLevel();
  // Mixes the on-screen order of the letter tiles.
  void ContentShuffle();
  // Shows the balance in the save file, after coins were paid from elsewhere.
  void ShowCoins();

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void StartCreate();
  void StartAnimationTile();
  void LINEProgress();
  void SolveWord(std::size_t i);
  // The words of the level that the record as last loaded holds as found,
  // each once; entries that name no word of the level are left out.
  std::vector<int> foundWords() const;
  // The level's word count, or all the words its list holds in the language
  // when that is fewer.
  int wordsToFind() const;
  // Whether the record as last loaded holds every word the level asks for.
  bool AllWordsFound() const;
  void CompleteLevel();
  engine::Routine PleaseWaitHide();
  engine::Routine ShowInterstialAd();
  engine::Routine EndFalseBlockAnim();

  int builds_ = 0;  // boards built so far: a finished board's routine knows its own
};

}  // namespace wordslice
