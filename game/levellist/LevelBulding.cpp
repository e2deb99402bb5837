/*
 * Builds the level list, one button per level, and switches between that list and the board.
 * StartAsynk loads the saved progress and creates the buttons. ApplyState then sets each one to
 * finished, current or locked for the chosen language. The list panel is never deactivated here:
 * OpenLevel moves it to kAway, and the two ways back return it to the origin and refresh the
 * buttons from a newly loaded record.
 */
#include "game/levellist/LevelBulding.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "game/board/MAINCreatorTiles.h"
#include "game/boardmodel/BoardModel.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/levellist/LevelContent.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageChoice.h"
#include "game/tiles/CreateImageTile.h"
#include "game/tiles/CreateTextTile.h"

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

engine::Routine LevelBulding::StartAsynk() {
  setCaption(chooselevel, engine::text::lower(T::chooseLevelText[LanguageChoice::language()]));
  newsaves.load();
  for (int i = 0; i < NumberLevels; ++i) {
    // One button per frame spreads the cost of a long list. A refresh that runs meanwhile reaches
    // just the buttons made so far.
    co_await engine::nextFrame();
    InstantiateLevel(i);
  }
}

void LevelBulding::InstantiateLevel(int a) {
  engine::Node* content = LContent.get();
  if (content == nullptr || !LPrefs) return;
  engine::Node& made = world().instantiate(LPrefs, *content);
  auto* button = made.component<LevelContent>();
  if (button == nullptr) return;
  setCaption(button->namesbutton,
             T::levelText[LanguageChoice::language()] + " " + std::to_string(a + 1));
  button->count = a;
  // The maximum must be set before ApplyState, which copies it into the value of a finished level.
  // NumberLevels may not exceed the 114 entries of kWordsPerLevel.
  if (engine::Slider* slider = button->sliderlevelbutton.get()) {
    slider->maxValue = static_cast<float>(T::kWordsPerLevel[static_cast<std::size_t>(a)]);
  }
  ApplyState(*button, true);
  if (engine::Image* preview = button->previewImage.get();
      preview != nullptr && static_cast<std::size_t>(a) < childrenimage.size()) {
    preview->sprite = childrenimage[static_cast<std::size_t>(a)];
  }
  if (engine::Button* level = button->level.get())
    level->onClick.add(*this, [this, a] { OpenLevel(a); });
  levelsList.emplace_back(made);
}

// Finished below the count of completed levels, current at it, locked above.
void LevelBulding::ApplyState(LevelContent& button, bool building) {
  // With p = 3, counts 0 to 2 are finished, count 3 (captioned 4) is current, and 4 onwards are
  // locked.
  const int p = newsaves.finishedLevels[LanguageChoice::language()];
  const int c = button.count;
  engine::Slider* slider = button.sliderlevelbutton.get();
  engine::Button* level = button.level.get();
  if (c == p) {
    // A newly made current button keeps the lock and mark its prefab came with; only a refresh
    // changes them.
    if (!building) {
      setActive(button.s_lock, false);
      show(button.ActiveCheck, true);
    }
    // The found words belong to the level in progress, so 7 of them put a 20-word slider at 7.
    if (slider != nullptr)
      slider->value = static_cast<float>(newsaves.foundWords[LanguageChoice::language()].size());
    if (level != nullptr) level->interactable = true;
  } else if (c < p) {
    setActive(button.s_lock, false);
    show(button.check, true);
    show(button.ActiveCheck, false);
    if (slider != nullptr) slider->value = slider->maxValue;
    // A finished level can't be opened again from the list.
    if (level != nullptr) level->interactable = false;
  } else {
    setActive(button.s_lock, true);
    show(button.ActiveCheck, false);
    if (level != nullptr) level->interactable = false;
  }
}

void LevelBulding::CheckLevelProgress() {
  // Without reloading, the buttons would show progress as it stood at the last load.
  newsaves.load();
  for (const auto& made : levelsList) {
    if (engine::Node* n = made.get()) {
      if (auto* button = n->component<LevelContent>()) ApplyState(*button, false);
    }
  }
}

void LevelBulding::OpenLevel(int a) {
  ClickSound::play();
  T::levelIndex = a;
  moveTo(LevelPanelCanvas, kAway);
  BoardModel::indexT = a;
  if (MAINCreatorTiles* board = creatorTiles.get()) board->StartLevel();
  // Reopening the level opened last skips the wait panel.
  if (activeLevelIndex != T::levelIndex) {
    setActive(PleaseWaitPanel, true);
    activeLevelIndex = T::levelIndex;
  }
}

void LevelBulding::BackLevelOnClick() {
  moveTo(LevelPanelCanvas, {0, 0, 0});
  setActive(PleaseWaitPanel, false);
  CheckLevelProgress();
}

void LevelBulding::NextbuttonOnClick() {
  setActive(VictoryWindow, false);
  moveTo(LevelPanelCanvas, {0, 0, 0});
  if (CreateTextTile* text = createText.get()) text->ClearCreateText();
  if (CreateImageTile* photos = createImage.get()) photos->ClearCreateImage();
  CheckLevelProgress();
  // The model's list empties at once, while the tile nodes last until the frame ends.
  if (MAINCreatorTiles* board = creatorTiles.get()) board->model.TilesContainer.clear();
  destroyChildren(AllTilesContent);
  destroyChildren(AllImagesContent);
}

}  // namespace wordslice
