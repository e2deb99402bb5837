/*
 * Runs the language scene: makes sure a save exists, loads it, and either goes on to the next
 * scene or opens the window for a choice. The language buttons are built in both cases and then
 * animated in turn. A click on one stores its language and loads the next scene.
 */
#include "game/scenes/LangList.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "game/common/SceneTools.h"
#include "game/persistence/SaveStore.h"
#include "game/scenes/Click.h"
#include "game/scenes/LanguageButton.h"

namespace wordslice {

void LangList::start() {
  // The first start writes the file; after a failed first save the record in
  // play stands for it and must not be reset to the defaults.
  if (!services().fileExists(SaveStore::savePath()) && !SaveStore::holdsUnsavedRecord()) {
    newsaves.sound = true;
    SaveStore::save(newsaves);
  }
  newsaves.load();
  // A stored index outside 0 to kLanguages - 1 counts as no choice yet, so the window opens.
  if (!UseStoredLanguage(newsaves.chosenLanguage)) {
    setActive(WindowLang, true);
  } else {
    setActive(WindowLang, false);
    world().loadScene(nextScene);
  }
  for (int index = 0; index < static_cast<int>(langTranslate.size()); ++index) {
    InstantiateLanguageList(index);
  }
  startRoutine(LangListTimer());
}

bool LangList::UseStoredLanguage(int languageCount) {
  if (languageCount < 0 || languageCount >= ProgressRecord::kLanguages) return false;
  translate = languageCount;
  return true;
}

void LangList::InstantiateLanguageList(int indexbut) {
  engine::Node* content = LangContent.get();
  if (content == nullptr || !LangPrefs) return;
  engine::Node& button = world().instantiate(LangPrefs, *content);
  playFirst(&button, "LanguagePrefs_start");
  // The number set here is the button's place in langTranslate, which is also the language index
  // that gets saved.
  if (auto* lb = button.componentInChildren<LanguageButton>()) {
    lb->numberButton = indexbut;
    setCaption(lb->textLang, langTranslate[static_cast<std::size_t>(indexbut)]);
    if (engine::Button* b = lb->languageButton.get()) {
      b->onClick.add(*this, [this, indexbut] { ChooseLanguage(indexbut); });
    }
  }
  // Kept even without a LanguageButton inside, so the routine below still animates it.
  langList.emplace_back(button);
}

// Waits 0.1 s before each button, so the third starts about 0.3 s after the first wait ends.
engine::Routine LangList::LangListTimer() {
  co_await engine::seconds(0);
  for (std::size_t i = 0; i < langList.size(); ++i) {
    co_await engine::seconds(0.1f);
    playFirst(langList[i].get(), "LanguagePrefs_time");
  }
}

// Saves before loading the next scene, so that a scene reading the file finds the new language.
void LangList::ChooseLanguage(int k) {
  Click::ClickSou();
  newsaves.chosenLanguage = k;  // the record as loaded when the scene started
  newsaves.save();
  translate = k;
  world().loadScene(nextScene);
}

}  // namespace wordslice
