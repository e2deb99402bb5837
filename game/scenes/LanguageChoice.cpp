/*
 * Decides the game's language at start. A valid index in the save is taken over and the next scene
 * loads; otherwise the language window opens and waits for a click. Both paths end with the chosen
 * index in the static languageIndex, and a click also saves it.
 */
#include "game/scenes/LanguageChoice.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "game/common/SceneTools.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/ClickSound.h"
#include "game/scenes/LanguageButton.h"

namespace wordslice {

void LanguageChoice::start() {
  // The first start writes the file; after a failed first save the record in
  // play stands for it and must not be reset to the defaults.
  if (!services().fileExists(SaveStore::savePath()) && !SaveStore::holdsUnsavedRecord()) {
    // Set before the first save, so that a new player's record starts with sound on.
    progress.sound = true;
    SaveStore::save(progress);
  }
  progress.load();
  if (!useStoredLanguage(progress.chosenLanguage)) {
    setActive(languageWindow, true);
  } else {
    setActive(languageWindow, false);
    world().loadScene(nextScene);
  }
  for (int index = 0; index < static_cast<int>(languageNames.size()); ++index) {
    addLanguageButton(index);
  }
  startRoutine(showButtonsOneByOne());
}

// Leaves languageIndex unchanged when the index is out of range; start() takes false as the sign
// to ask the player.
bool LanguageChoice::useStoredLanguage(int language) {
  if (language < 0 || language >= ProgressRecord::kLanguages) return false;
  languageIndex = language;
  return true;
}

void LanguageChoice::addLanguageButton(int language) {
  engine::Node* content = buttonContainer.get();
  // Without a container or a template no button is made, and the list that the routine walks stays
  // empty.
  if (content == nullptr || !buttonTemplate) return;
  engine::Node& button = world().instantiate(buttonTemplate, *content);
  playFirst(&button, "LanguagePrefs_start");
  if (auto* lb = button.componentInChildren<LanguageButton>()) {
    lb->language = language;
    setCaption(lb->label, languageNames[static_cast<std::size_t>(language)]);
    if (engine::Button* b = lb->button.get()) {
      // The index is captured by value, because the parameter is gone by the time of the click.
      b->onClick.add(*this, [this, language] { chooseLanguage(language); });
    }
  }
  languageButtons.emplace_back(button);
}

// Runs after start() has filled languageButtons. The 0.1 s pause comes before each clip, so the
// clips follow one another instead of starting together.
engine::Routine LanguageChoice::showButtonsOneByOne() {
  co_await engine::seconds(0);
  for (std::size_t i = 0; i < languageButtons.size(); ++i) {
    co_await engine::seconds(0.1f);
    playFirst(languageButtons[i].get(), "LanguagePrefs_time");
  }
}

void LanguageChoice::chooseLanguage(int language) {
  ClickSound::play();
  // Saving writes the whole record, so its other fields go back as they were loaded at start.
  progress.chosenLanguage = language;  // the record as loaded when the scene started
  progress.save();
  languageIndex = language;
  world().loadScene(nextScene);
}

}  // namespace wordslice
