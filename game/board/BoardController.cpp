#include "game/board/BoardController.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "game/ads/AdsManager.h"
#include "game/board/LevelInPlayCheck.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/LevelEntry.h"
#include "game/common/SceneTools.h"
#include "game/hints/HintPanel.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/LevelPack.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/LevelCompleteSound.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"
#include "game/tiles/TileComponent.h"
#include "game/tiles/TileShuffle.h"

namespace wordslice {
namespace {

using T = GameTables;

}  // namespace

void BoardController::start() {
  hintPanel = node().component<HintPanel>();
  sounds = node().component<LevelCompleteSound>();
  letterTiles = node().component<LetterTiles>();
  photoTiles = node().component<PhotoTiles>();
  dialogs = node().component<BoardWindows>();
}

void BoardController::showCoins() {
  ProgressRecord shown;
  showCoinsOf(shown);
}

void BoardController::showCoinsOf(ProgressRecord& record) {
  setCaption(coinsLabel, record.reloadCoinsText());
  model.coinsShown.invoke(record.coins);
}

void BoardController::onDestroy() {
  if (AdsManager* ads = adsManager.get()) ads->hideBanner();
}

// --------------------------------------------------------------- opening

void BoardController::openLevel() {
  engine::Resources& resources = services().resources();
  // The level after this one is asked for ahead, so that it is there when
  // the player goes on (a folder that is already there costs nothing).
  resources.fetchAhead(levelFolder(T::levelIndex + 1));
  if (builtLevel != T::levelIndex) {
    if (!resources.folderPresent(levelFolder(T::levelIndex))) {
      // Its files are on their way (a web page fetches them): the
      // please-wait panel stays until they are there, and update() opens it.
      awaitedLevel_ = T::levelIndex;
      setActive(pleaseWaitPanel, true);
      // The top bar names the level meanwhile; its count comes with its words.
      showTitleAndCoins();
      setCaption(progressLine, "");
      if (AdsManager* ads = adsManager.get()) ads->showBanner();
      return;
    }
    awaitedLevel_ = -1;
    builtLevel = T::levelIndex;
    if (buildInSteps) {
      // The first part now, the others in the next frames; the panel is up
      // meanwhile, and the build's end brings the board out.
      setActive(pleaseWaitPanel, true);
      buildingInParts_ = true;
      startRoutine(buildInParts());
      if (AdsManager* ads = adsManager.get()) ads->showBanner();
      return;
    }
    buildBoard();
    boardBuilt();
  }
  if (buildingInParts_) {
    setActive(pleaseWaitPanel, true);  // opened again before its build ended
    return;
  }
  revealBoard();
}

void BoardController::boardBuilt() {
  if (allWordsFound()) {
    // The record holds every word but not the finished level (the game
    // ended between the two saves): finish it now, or it could never be.
    completeLevel();
  } else if (BoardWindows* windows = dialogs.get();
             BoardModel::levelIndex == 0 && windows != nullptr) {
    windows->showWindow(windows->rulesWindow.get(), "reglamentwindow_anim");
  }
}

void BoardController::revealBoard() {
  if (model.tiles.empty()) {
    // Nothing to play: the panel stays, tinted red.
    engine::Node* panel = pleaseWaitPanel.get();
    if (auto* image = panel != nullptr ? panel->componentInChildren<engine::Image>() : nullptr) {
      image->color = {1, 0, 0, 1};
    }
  } else {
    startRoutine(hidePleaseWait());
  }
  if (AdsManager* ads = adsManager.get()) ads->showBanner();
}

engine::Routine BoardController::hidePleaseWait() {
  co_await engine::seconds(0.3f);
  setActive(pleaseWaitPanel, false);
}

// A frame each where the board is built in steps (and its end in a frame of
// its own).
constexpr auto BoardController::buildParts() {
  return std::array{&BoardController::readLevel, &BoardController::makeLetterTiles,
                    &BoardController::buildPhotos, &BoardController::setOutTiles};
}

void BoardController::buildBoard() {
  for (const auto part : buildParts()) (this->*part)();
}

engine::Routine BoardController::buildInParts() {
  for (bool first = true; const auto part : buildParts()) {
    if (!first) co_await engine::nextFrame();
    first = false;
    (this->*part)();
  }
  // The rules window's opening clip fades a shade over the whole canvas, a
  // frame's whole painting: it starts in a frame of its own.
  co_await engine::nextFrame();
  buildingInParts_ = false;
  boardBuilt();
  revealBoard();
}

void BoardController::makeLetterTiles() {
  if (LetterTiles* text = letterTiles.get()) text->makeTiles();
}

void BoardController::buildPhotos() {
  if (PhotoTiles* photos = photoTiles.get()) photos->build();
}

void BoardController::readLevel() {
  engine::Node* grid = tileGrid.get();
  if (auto* layout = grid != nullptr ? grid->componentInChildren<engine::GridLayout>() : nullptr) {
    switch (MainMenu::tileSize) {
      case 1:
        layout->cellSize = 240, layout->columns = 4;
        break;
      case 0:
        layout->cellSize = 160, layout->columns = 6;
        break;
      default:  // small: each still a finger's reach on a narrow phone
        layout->cellSize = 135, layout->columns = 7;
        break;
    }
  }
  ++builds_;
  LetterTiles* text = letterTiles.get();
  // The record's lists are read against the words: first make sure that they
  // were made on these words.
  if (text != nullptr) {
    text->readWords(T::shortKeys[LanguageChoice::language()]);
    LevelInPlayCheck::run(LanguageChoice::languageIndex, T::levelIndex, text->words);
  }
  progress.load();
  model.tiles.clear();
  BoardModel::paletteIndex =
      services().random().range(0, static_cast<int>(T::kSelectedColors.size()));
  // The top bar shows the level from the build's first frame on.
  foundCount = static_cast<int>(foundWords().size());
  showProgress();
  showTitleAndCoins();
}

void BoardController::setOutTiles() {
  // Words found in an earlier visit: their tiles hidden, their entries replaced.
  const std::vector<int> solved = foundWords();
  if (const std::size_t stored = progress.foundWords[LanguageChoice::language()].size();
      stored > solved.size()) {
    services().log().warning(levelFolder(T::levelIndex) + ": " +
                             std::to_string(stored - solved.size()) +
                             " of the record's found words name no word of the level, or one "
                             "found before; they do not count");
  }
  LetterTiles* text = letterTiles.get();
  for (int s : solved) {
    for (const auto& tile : model.tiles) {
      if (auto* c = TileComponent::of(tile.get()); c != nullptr && c->wordNumber == s)
        tile->setActive(false);
    }
    if (text != nullptr) text->retireWord(s);
  }
  shuffleTiles();
  playAppearance();
}

void BoardController::showTitleAndCoins() {
  showCoinsOf(progress);
  setCaption(levelTitle,
             T::levelText[LanguageChoice::language()] + " " + std::to_string(T::levelIndex + 1));
}

void BoardController::shuffleTiles() {
  if (engine::Node* grid = tileGrid.get()) shuffleChildren(*grid, services().random());
}

void BoardController::playAppearance() {
  for (const auto& tile : model.tiles) {
    TileComponent* c = TileComponent::of(tile.get());
    engine::Animation* anim = firstAnimation(tile.get());
    if (c != nullptr && anim != nullptr) anim->play(c->clips[0]);
  }
}

void BoardController::showProgress() {
  const LetterTiles* text = letterTiles.get();
  const std::size_t words = text != nullptr ? text->words.size() : 0;
  setCaption(progressLine, T::solvedText[LanguageChoice::language()] + " " +
                               std::to_string(foundCount) + " " +
                               T::ofText[LanguageChoice::language()] + " " + std::to_string(words));
}

// --------------------------------------------------------------- every frame

// A level whose files were on their way opens once they are there, while
// the player waits on the board (the please-wait panel up); one who went
// back to the list opens it again.
void BoardController::openArrivedLevel() {
  const engine::Node* panel = pleaseWaitPanel.get();
  if (awaitedLevel_ != T::levelIndex || panel == nullptr || !panel->activeSelf() ||
      !services().resources().folderPresent(levelFolder(awaitedLevel_))) {
    return;
  }
  openLevel();
}

void BoardController::update() {
  if (awaitedLevel_ >= 0) openArrivedLevel();
  if (model.coinsChanged) {
    showCoinsOf(progress);
    model.coinsChanged = false;
  }
  if (PhotoTiles* photos = photoTiles.get()) {
    if (photos->zoomingIn) photos->stepZoomIn();
    if (photos->zoomingOut) photos->stepZoomOut();
  }
  LetterTiles* text = letterTiles.get();
  if (text == nullptr || text->wordField.empty()) return;
  // Solving empties the field, so only an empty entry can match after a match.
  for (std::size_t i = 0; i < text->words.size(); ++i) {
    if (text->words[i] == text->wordField->text) solveWord(i);
  }
}

void BoardController::solveWord(std::size_t word) {
  const std::size_t lang = LanguageChoice::language();
  // A word that a hint is helping with is credited to its own photo.
  const int credited = model.creditedWord(static_cast<int>(word));
  BoardModel::paletteIndex =
      services().random().range(0, static_cast<int>(T::kSelectedColors.size()));
  progress.load();
  progress.earnCoins(levelEntry(T::kCoinsPerWord, BoardModel::levelIndex, 0));
  progress.foundWords[lang].push_back(credited);
  ++foundCount;
  showProgress();
  startRoutine(showInterstitialLater());
  progress.save();
  showCoinsOf(progress);

  for (const auto& tile : model.tiles) {
    TileComponent* tc = TileComponent::of(tile.get());
    if (tc == nullptr) continue;
    if (tc->wordNumber == credited) {
      if (auto* button = tile->componentInChildren<engine::Button>()) button->interactable = false;
      if (engine::Animation* anim = firstAnimation(tile.get())) anim->play(tc->clips[1]);
    }
    if (engine::Text* label = tc->label.get()) label->color = T::kTileTextColor;
    if (engine::Image* border = tc->border.get()) border->color = T::kGrayBorder;
    if (engine::Image* face = tc->face.get()) face->color = {1, 1, 1, 1};
    tc->selected = false;
  }
  model.hintActive = false;
  BoardModel::selectedPhoto = -1;
  model.wordFound.invoke(credited);
  progress.load();
  if (allWordsFound()) completeLevel();
}

std::vector<int> BoardController::foundWords() const {
  const LetterTiles* text = letterTiles.get();
  const std::size_t words = text != nullptr ? text->words.size() : 0;
  std::vector<bool> seen(words, false);
  std::vector<int> found;
  for (int s : progress.foundWords[LanguageChoice::language()]) {
    if (s < 0 || static_cast<std::size_t>(s) >= words || seen[static_cast<std::size_t>(s)])
      continue;
    seen[static_cast<std::size_t>(s)] = true;
    found.push_back(s);
  }
  return found;
}

int BoardController::wordsToFind() const {
  const LetterTiles* text = letterTiles.get();
  const int words = text != nullptr ? static_cast<int>(text->words.size()) : 0;
  const int wordCount = levelEntry(T::kWordsPerLevel, BoardModel::levelIndex, -1);
  return wordCount >= 0 ? std::min(wordCount, words) : words;
}

// A level without words in the language is never finished: its board stays
// empty, with the panel up in red.
bool BoardController::allWordsFound() const {
  const int toFind = wordsToFind();
  return toFind > 0 && static_cast<int>(foundWords().size()) >= toFind;
}

void BoardController::completeLevel() {
  if (LevelCompleteSound* sound = sounds.get(); sound != nullptr && progress.sound)
    sound->played.invoke();
  if (BoardWindows* windows = dialogs.get()) {
    if (!progress.rated) windows->showWindow(windows->rateWindow.get(), "ratewindow_anim");
    windows->showWindow(windows->victoryWindow.get(), "");
  }
  progress.finishLevel(LanguageChoice::languageIndex);
  startRoutine(playClosingClip());
}

engine::Routine BoardController::showInterstitialLater() {
  co_await engine::seconds(1);
  if (foundCount == 8 || foundCount == 16) {
    if (AdsManager* ads = adsManager.get()) ads->showInterstitial();
  }
}

// The closing clip is for the tiles of the finished board: when the player
// has gone on to the next level within the second, its tiles are left alone.
engine::Routine BoardController::playClosingClip() {
  const int finished = builds_;
  co_await engine::seconds(1);
  engine::Node* grid = tileGrid.get();
  if (grid == nullptr || builds_ != finished) co_return;
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    engine::Node& child = grid->child(i);
    if (child.activeInHierarchy()) playFirst(&child, "TextTile4");
  }
}

}  // namespace wordslice
