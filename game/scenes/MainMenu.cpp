/*
 * Captions the main menu in the current language and keeps its three size toggles in step with the
 * stored tile size. On awake the size goes from the save into the static tileSize and the toggles;
 * after that each choice updates the save, the static and the toggles, in that order.
 */
#include "game/scenes/MainMenu.h"

#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {
namespace {

void setToggle(const engine::Handle<engine::Toggle>& toggle, bool on) {
  // Without telling the listeners: they are these very size choices.
  if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(on);
}

}  // namespace

void MainMenu::awake() {
  progress.load();
  tileSize = progress.tileSize;
  switch (tileSize) {
    case 0:
      setToggles(false, true, false);
      break;
    case 1:
      setToggles(false, false, true);
      break;
    // Takes in -1 and every other value: a stored 7 would light the small toggle too, while
    // tileSize keeps the 7.
    default:
      setToggles(true, false, false);
      break;
  }
}

void MainMenu::start() {
  using T = GameTables;
  const auto lang = LanguageChoice::language();
  setCaption(languageLabel, engine::text::lower(T::languageText[lang]));
  setCaption(tileSizeHeading, engine::text::upper(T::tileSizeHeading[lang]));
  setCaption(normalSizeLabel, T::normalSizeText[lang]);
  setCaption(smallSizeLabel, T::smallSizeText[lang]);
  setCaption(bigSizeLabel, T::bigSizeText[lang]);
  setCaption(playLabel, T::playText[lang]);
}

void MainMenu::chooseNormalSize() { chooseSize(0, false, true, false); }
void MainMenu::chooseBigSize() { chooseSize(1, false, false, true); }
void MainMenu::chooseSmallSize() { chooseSize(-1, true, false, false); }

void MainMenu::chooseSize(int size, bool small, bool normal, bool big) {
  // Reloaded because save writes the whole record: a copy held since awake could put back old
  // values of the other fields.
  progress.load();
  progress.tileSize = size;
  progress.save();
  tileSize = size;
  setToggles(small, normal, big);
}

void MainMenu::setToggles(bool small, bool normal, bool big) {
  setToggle(normalSizeToggle, normal);
  setToggle(smallSizeToggle, small);
  setToggle(bigSizeToggle, big);
}

}  // namespace wordslice
