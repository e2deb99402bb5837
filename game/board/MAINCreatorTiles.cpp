/*
 * Builds the board of the level in play, watches the text field for its words and finishes the
 * level. StartLevel builds only when the level index has changed, then reveals the board. Each
 * frame update compares the field with the word list, and a match goes to SolveWord, which saves
 * the word and its coins, resets the tiles and may call CompleteLevel. The methods share newsaves,
 * the record as last loaded, so it has to be loaded before foundWords or AllWordsFound is asked.
 */
#include "game/board/MAINCreatorTiles.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "game/ads/AdsManager.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/LevelEntry.h"
#include "game/common/SceneTools.h"
#include "game/hints/GetHints.h"
#include "game/lang/GameTables.h"
#include "game/levelpack/LevelPack.h"
#include "game/scenes/BoardWindows.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/LevelCompleteSound.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/CreateImageTile.h"
#include "game/tiles/CreateTextTile.h"
#include "game/tiles/PrefabComponentTiles.h"
#include "game/tiles/TileShuffle.h"

namespace wordslice {
namespace {

using T = GameTables;

}  // namespace

// A lookup may leave a handle empty, so the methods below test what get returns before they use a
// sibling component.
void MAINCreatorTiles::start() {
  get = node().component<GetHints>();
  sou = node().component<LevelCompleteSound>();
  createText = node().component<CreateTextTile>();
  createImage = node().component<CreateImageTile>();
  windowsPrefab = node().component<BoardWindows>();
}

// A record of its own does the reading, which leaves newsaves as the board last loaded it.
void MAINCreatorTiles::ShowCoins() {
  ProgressRecord shown;
  setCaption(CoinsCount, shown.reloadCoinsText());
}

void MAINCreatorTiles::onDestroy() {
  if (AdsManager* ads = adsManager.get()) ads->HideBannerAd();
}

// --------------------------------------------------------------- opening

void MAINCreatorTiles::StartLevel() {
  // Opening the same level again skips the build: the tiles stay as the player left them, and only
  // the steps that reveal the board run.
  if (activeLevelIndex != T::levelIndex) {
    activeLevelIndex = T::levelIndex;
    StartCreate();
    if (AllWordsFound()) {
      // The record holds every word but not the finished level (the game
      // ended between the two saves): finish it now, or it could never be.
      CompleteLevel();
    } else if (BoardWindows* windows = windowsPrefab.get();
               BoardModel::indexT == 0 && windows != nullptr) {
      windows->showWindow(windows->rulesWindow.get(), "reglamentwindow_anim");
    }
  }
  if (model.TilesContainer.empty()) {
    // Nothing to play: the panel stays, tinted red.
    engine::Node* panel = PleaseWaitPanel.get();
    if (auto* image = panel != nullptr ? panel->componentInChildren<engine::Image>() : nullptr) {
      image->color = {1, 0, 0, 1};
    }
  } else {
    startRoutine(PleaseWaitHide());
  }
  if (AdsManager* ads = adsManager.get()) ads->ShowBannerAd();
}

engine::Routine MAINCreatorTiles::PleaseWaitHide() {
  co_await engine::seconds(0.3f);
  setActive(PleaseWaitPanel, false);
}

void MAINCreatorTiles::StartCreate() {
  engine::Node* grid = scroll.get();
  if (auto* layout = grid != nullptr ? grid->componentInChildren<engine::GridLayout>() : nullptr) {
    // Columns shrink as cells grow, so a row keeps about the same width before spacing: 4 x 240
    // and 6 x 160 are both 960, 10 x 90 is 900.
    switch (MainMenu::tileSize) {
      case 1:
        layout->cellSize = 240, layout->columns = 4;
        break;
      case 0:
        layout->cellSize = 160, layout->columns = 6;
        break;
      default:
        layout->cellSize = 90, layout->columns = 10;
        break;
    }
  }
  // Gives this board its own number, by which EndFalseBlockAnim can tell that a newer board has
  // replaced the one it was started for.
  ++builds_;
  newsaves.load();
  // Emptied for each build, or the loops below would also hide and animate tiles of the board
  // before.
  model.TilesContainer.clear();
  BoardModel::colorIndex =
      services().random().range(0, static_cast<int>(T::kSelectedColors.size()));
  CreateTextTile* text = createText.get();
  if (text != nullptr) text->TEXTCreator();
  if (CreateImageTile* photos = createImage.get()) photos->IMAGECreator();

  // Words found in an earlier visit: their tiles hidden, their entries replaced.
  const std::vector<int> solved = foundWords();
  // AC starts from the entries that foundWords lets through, not from the stored list's length.
  // With 20 words, a record of 3, 3 and 25 gives AC 1, and the warning reports 2.
  AC = static_cast<int>(solved.size());
  if (const std::size_t stored = newsaves.foundWords[LanguageChoice::language()].size();
      stored > solved.size()) {
    services().log().warning(levelFolder(T::levelIndex) + ": " +
                             std::to_string(stored - solved.size()) +
                             " of the record's found words name no word of the level, or one "
                             "found before; they do not count");
  }
  for (int s : solved) {
    for (const auto& tile : model.TilesContainer) {
      if (auto* c = PrefabComponentTiles::of(tile.get()); c != nullptr && c->indexbutton == s)
        tile->setActive(false);
    }
    if (text != nullptr) text->RetireWord(s);
  }
  ContentShuffle();
  StartAnimationTile();
  LINEProgress();
  setCaption(CoinsCount, newsaves.reloadCoinsText());
  setCaption(LevelName,
             T::levelText[LanguageChoice::language()] + " " + std::to_string(T::levelIndex + 1));
}

void MAINCreatorTiles::ContentShuffle() {
  if (engine::Node* grid = scroll.get()) shuffleChildren(*grid, services().random());
}

// Entry 0 of animListName is the clip for a board's opening and entry 1 the one SolveWord plays,
// so a tile's list needs both.
void MAINCreatorTiles::StartAnimationTile() {
  for (const auto& tile : model.TilesContainer) {
    PrefabComponentTiles* c = PrefabComponentTiles::of(tile.get());
    engine::Animation* anim = firstAnimation(tile.get());
    if (c != nullptr && anim != nullptr) anim->play(c->animListName[0]);
  }
}

void MAINCreatorTiles::LINEProgress() {
  const CreateTextTile* text = createText.get();
  const std::size_t words = text != nullptr ? text->Lname.size() : 0;
  setCaption(lineProgress, T::solvedText[LanguageChoice::language()] + " " + std::to_string(AC) +
                               " " + T::ofText[LanguageChoice::language()] + " " +
                               std::to_string(words));
}

// --------------------------------------------------------------- every frame

void MAINCreatorTiles::update() {
  // A one-time request: clearing the flag keeps the balance from being read again every frame.
  if (model.buyHint) {
    setCaption(CoinsCount, newsaves.reloadCoinsText());
    model.buyHint = false;
  }
  // The photo movements advance one step a frame while their flags are set. They come before the
  // return below, so they go on even without a text field.
  if (CreateImageTile* photos = createImage.get()) {
    if (photos->imageClickStart) photos->ImageMoveStart();
    if (photos->imageClickEnd) photos->ImageMoveEnd();
  }
  CreateTextTile* text = createText.get();
  if (text == nullptr || text->field.empty()) return;
  // Solving empties the field, so only an empty entry can match after a match.
  for (std::size_t i = 0; i < text->Lname.size(); ++i) {
    if (text->Lname[i] == text->field->text) SolveWord(i);
  }
}

void MAINCreatorTiles::SolveWord(std::size_t i) {
  const std::size_t lang = LanguageChoice::language();
  // A word that a hint is helping with is credited to its own photo.
  const int c = model.creditedWord(static_cast<int>(i));
  BoardModel::colorIndex =
      services().random().range(0, static_cast<int>(T::kSelectedColors.size()));
  // Loaded just before the change, so that the save below does not write back an older state over
  // coins or hints stored since the last load.
  newsaves.load();
  newsaves.earnCoins(levelEntry(T::kCoinsPerWord, BoardModel::indexT, 0));
  // The credited number is stored, not the matched one, so a later visit hides the tiles that are
  // retired here.
  newsaves.foundWords[lang].push_back(c);
  ++AC;
  LINEProgress();
  startRoutine(ShowInterstialAd());
  newsaves.save();
  setCaption(CoinsCount, newsaves.reloadCoinsText());

  // Only the credited word's tiles are disabled and play their clip, but every tile gets its
  // colours and click state reset, since the player may have picked tiles of other words.
  for (const auto& tile : model.TilesContainer) {
    PrefabComponentTiles* tc = PrefabComponentTiles::of(tile.get());
    prefabComponent = tc;
    if (tc == nullptr) continue;
    if (tc->indexbutton == c) {
      if (auto* button = tile->componentInChildren<engine::Button>()) button->interactable = false;
      if (engine::Animation* anim = firstAnimation(tile.get())) anim->play(tc->animListName[1]);
    }
    if (engine::Text* label = tc->tileText.get()) label->color = T::kTileTextColor;
    if (engine::Image* border = tc->imBorder.get()) border->color = T::kGrayBorder;
    if (engine::Image* face = tc->image.get()) face->color = {1, 1, 1, 1};
    tc->clickButton = false;
  }
  model.usedHint = false;
  BoardModel::imIndex = -1;
  model.wordFound.invoke(c);
  // Read again after the wordFound listeners have run, so that the check and finishLevel work on
  // whatever they may have saved.
  newsaves.load();
  if (AllWordsFound()) CompleteLevel();
}

// Keeps the first occurrence of each valid number, in stored order. With 5 words, 4, 4, 7, -1, 0
// gives 4, 0. The range tests come before seen is indexed, and without a text component the result
// is empty.
std::vector<int> MAINCreatorTiles::foundWords() const {
  const CreateTextTile* text = createText.get();
  const std::size_t words = text != nullptr ? text->Lname.size() : 0;
  std::vector<bool> seen(words, false);
  std::vector<int> found;
  for (int s : newsaves.foundWords[LanguageChoice::language()]) {
    if (s < 0 || static_cast<std::size_t>(s) >= words || seen[static_cast<std::size_t>(s)])
      continue;
    seen[static_cast<std::size_t>(s)] = true;
    found.push_back(s);
  }
  return found;
}

int MAINCreatorTiles::wordsToFind() const {
  const CreateTextTile* text = createText.get();
  const int words = text != nullptr ? static_cast<int>(text->Lname.size()) : 0;
  const int wordCount = levelEntry(T::kWordsPerLevel, BoardModel::indexT, -1);
  // A count of 18 with 20 listed words asks for 18; a count of 20 with 16 listed asks for 16, as
  // more could never be found. A negative count means the whole list.
  return wordCount >= 0 ? std::min(wordCount, words) : words;
}

// A level without words in the language is never finished: its board stays
// empty, with the panel up in red.
bool MAINCreatorTiles::AllWordsFound() const {
  const int toFind = wordsToFind();
  return toFind > 0 && static_cast<int>(foundWords().size()) >= toFind;
}

// Reads sound and rated from newsaves, which both callers have loaded by then: StartLevel through
// StartCreate, SolveWord directly.
void MAINCreatorTiles::CompleteLevel() {
  if (LevelCompleteSound* sound = sou.get(); sound != nullptr && newsaves.sound)
    sound->played.invoke();
  if (BoardWindows* windows = windowsPrefab.get()) {
    if (!newsaves.rated) windows->showWindow(windows->rateWindow.get(), "ratewindow_anim");
    windows->showWindow(windows->victoryWindow.get(), "");
  }
  newsaves.finishLevel(LanguageChoice::languageIndex);
  startRoutine(EndFalseBlockAnim());
}

engine::Routine MAINCreatorTiles::ShowInterstialAd() {
  co_await engine::seconds(1);
  // AC is read after the wait, not when the word was solved: if another word takes it from 8 to 9
  // within that second, no interstitial is asked for.
  if (AC == 8 || AC == 16) {
    if (AdsManager* ads = adsManager.get()) ads->ShowInterstialAd();
  }
}

// The closing clip is for the tiles of the finished board: when the player
// has gone on to the next level within the second, its tiles are left alone.
engine::Routine MAINCreatorTiles::EndFalseBlockAnim() {
  // Taken before the wait: if this is board 3 and StartCreate has since raised builds_ to 4, the
  // routine ends without touching the grid.
  const int finished = builds_;
  co_await engine::seconds(1);
  engine::Node* grid = scroll.get();
  if (grid == nullptr || builds_ != finished) co_return;
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    engine::Node& child = grid->child(i);
    // Tiles hidden as found in an earlier visit are inactive and get no clip.
    if (child.activeInHierarchy()) playFirst(&child, "TextTile4");
  }
}

}  // namespace wordslice
