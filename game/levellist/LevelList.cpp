/*
 * Fills the level list one button a frame and moves the player between it and the board. A
 * button's state follows from one number, the current language's count of completed levels in
 * `progress`, loaded at the start and again on each return to the list. Opening a level sends the
 * panel to kAway, hands the level index to GameTables and BoardModel and starts the board; onBack
 * and onNext bring the panel back and restate the buttons, and onNext also empties the board.
 */
#include "game/levellist/LevelList.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "game/board/BoardController.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelButton.h"
#include "game/levelpack/LevelPack.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/PhotoTiles.h"

namespace wordslice {
namespace {

using T = GameTables;

void show(const engine::Handle<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get()) i->node().setActive(shown);
}

void moveTo(const engine::Handle<engine::Node>& panel, engine::Vec3 where) {
  if (engine::Node* p = panel.get()) p->setWorldPosition(where);
}

void destroyChildren(const engine::Handle<engine::Node>& container) {
  engine::Node* c = container.get();
  if (c == nullptr) return;
  // Destruction waits for the end of the frame, so the count stays put.
  for (std::size_t i = 0; i < c->childCount(); ++i) c->child(i).destroy();
}

}  // namespace

// The record is loaded before the first button is made, since addButton reads it through
// applyState. Adding one button per frame keeps a long list from holding up a single frame; a
// refresh in between reaches just the buttons made so far.
engine::Routine LevelList::buildButtons() {
  setCaption(heading, engine::text::lower(T::chooseLevelText[LanguageChoice::language()]));
  progress.load();
  // The level the player can open next is asked for ahead of the tap.
  if (const int current = progress.finishedLevels[LanguageChoice::language()];
      current < levelCount) {
    // With 20 levels, a count of 20 means that all are finished, so there is no next folder to ask
    // for.
    services().resources().fetchAhead(levelFolder(current));
  }
  for (int i = 0; i < levelCount; ++i) {
    co_await engine::nextFrame();
    addButton(i);
  }
}

void LevelList::addButton(int level) {
  engine::Node* content = buttonContainer.get();
  if (content == nullptr || !buttonTemplate) return;
  engine::Node& made = world().instantiate(buttonTemplate, *content);
  auto* button = made.component<LevelButton>();
  if (button == nullptr) return;
  setCaption(button->caption,
             T::levelText[LanguageChoice::language()] + " " + std::to_string(level + 1));
  // Both the index and the slider's maxValue must be set before applyState: it chooses the state
  // by the index, and fills a finished level's bar by copying maxValue.
  button->levelIndex = level;
  if (engine::Slider* slider = button->progressBar.get()) {
    slider->maxValue = static_cast<float>(T::kWordsPerLevel[static_cast<std::size_t>(level)]);
  }
  applyState(*button, true);
  if (engine::Image* preview = button->preview.get();
      preview != nullptr && static_cast<std::size_t>(level) < previews.size()) {
    preview->sprite = previews[static_cast<std::size_t>(level)];
  }
  if (engine::Button* control = button->button.get()) {
    control->onClick.add(*this, [this, level] { openLevel(level); });
    // The closure keeps a handle and looks the card up again at the tap, so a card that is gone is
    // skipped. With a count of 3, buttons 4 and up shake, while 0 to 2 are finished and stay
    // still.
    control->onRefusedTap.add(*this, [this, level, shaken = engine::Handle<engine::Node>(made)] {
      if (engine::Node* card = shaken.get(); card != nullptr && isLocked(level)) shake(*card);
    });
  }
  buttons.emplace_back(made);
}

// The clip player comes with the first shake, so that a list of a hundred
// buttons has none to advance every frame.
void LevelList::shake(engine::Node& card) {
  auto* player = card.component<engine::Animation>();
  if (player == nullptr) {
    player = &card.addComponent<engine::Animation>();
    player->library = clips;
  }
  player->play(kLockedClip);
}

bool LevelList::isLocked(int level) const {
  return level > progress.finishedLevels[LanguageChoice::language()];
}

// Finished below the count of completed levels, current at it, locked above.
void LevelList::applyState(LevelButton& button, bool building) {
  const int p = progress.finishedLevels[LanguageChoice::language()];
  const int c = button.levelIndex;
  engine::Slider* slider = button.progressBar.get();
  engine::Button* control = button.button.get();
  if (c == p) {
    // While building, the lock and the current mark stay as the template has them. A refresh has
    // to set them, as this button may have been locked until now: when the count goes from 3 to 4,
    // button 3 turns finished and button 4 comes here.
    if (!building) {
      setActive(button.lock, false);
      show(button.currentMark, true);
    }
    if (slider != nullptr)
      slider->value = static_cast<float>(progress.foundWords[LanguageChoice::language()].size());
    if (control != nullptr) control->interactable = true;
  } else if (c < p) {
    setActive(button.lock, false);
    show(button.finishedMark, true);
    show(button.currentMark, false);
    if (slider != nullptr) slider->value = slider->maxValue;
    if (control != nullptr) control->interactable = false;
  } else {
    setActive(button.lock, true);
    show(button.currentMark, false);
    if (control != nullptr) control->interactable = false;
  }
}

void LevelList::refreshButtons() {
  progress.load();
  for (const auto& made : buttons) {
    if (engine::Node* n = made.get()) {
      if (auto* button = n->component<LevelButton>()) applyState(*button, false);
    }
  }
}

void LevelList::openLevel(int level) {
  ClickSound::play();
  T::levelIndex = level;
  moveTo(panel, kAway);
  BoardModel::levelIndex = level;
  if (BoardController* board = boardController.get()) board->openLevel();
  // openedLevel starts at -1, so the first level opened brings up the wait panel; going back and
  // opening the same level again does not.
  if (openedLevel != T::levelIndex) {
    setActive(pleaseWaitPanel, true);
    openedLevel = T::levelIndex;
  }
}

void LevelList::onBack() {
  moveTo(panel, {0, 0, 0});
  setActive(pleaseWaitPanel, false);
  refreshButtons();
}

void LevelList::onNext() {
  setActive(victoryWindow, false);
  moveTo(panel, {0, 0, 0});
  if (LetterTiles* text = letterTiles.get()) text->clear();
  if (PhotoTiles* photos = photoTiles.get()) photos->clear();
  refreshButtons();
  if (BoardController* board = boardController.get()) board->model.tiles.clear();
  destroyChildren(letterTileContainer);
  destroyChildren(photoContainer);
}

}  // namespace wordslice
