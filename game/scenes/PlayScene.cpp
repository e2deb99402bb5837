/*
 * Captions the menu from the language tables and ties three size toggles to the tile size in the
 * save. awake copies the stored size into the static sizeTiles and lights one toggle; the
 * SetToogle methods pass their size and toggle pattern to SetSizeToogle, which stores both and
 * redraws.
 */
#include "game/scenes/PlayScene.h"

#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {
namespace {

void setToggle(const engine::Handle<engine::Toggle>& toggle, bool on) {
  // Without telling the listeners: they are these very size choices.
  if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(on);
}

}  // namespace

void PlayScene::awake() {
  newsaves.load();
  sizeTiles = newsaves.tileSize;
  switch (sizeTiles) {
    case 0:
      SetToggles(false, true, false);
      break;
    case 1:
      SetToggles(false, false, true);
      break;
    // Small is the fallback as well as the meaning of -1, so exactly one toggle is lit for any
    // stored number.
    default:
      SetToggles(true, false, false);
      break;
  }
}

void PlayScene::start() {
  using T = GameTables;
  const auto lang = LangList::language();
  setCaption(langtext, engine::text::lower(T::languageText[lang]));
  setCaption(chooseSize, engine::text::upper(T::tileSizeHeading[lang]));
  setCaption(normalTile, T::normalSizeText[lang]);
  setCaption(smallTile, T::smallSizeText[lang]);
  setCaption(bigTile, T::bigSizeText[lang]);
  setCaption(playtext, T::playText[lang]);
}

void PlayScene::SetToogleNormal() { SetSizeToogle(0, false, true, false); }
void PlayScene::SetToogleBig() { SetSizeToogle(1, false, false, true); }
void PlayScene::SetToogleSmall() { SetSizeToogle(-1, true, false, false); }

void PlayScene::SetSizeToogle(int size, bool small, bool normal, bool big) {
  // The record is read again before one field changes, because save writes all fields and this
  // copy may be older than the file.
  newsaves.load();
  newsaves.tileSize = size;
  newsaves.save();
  sizeTiles = size;
  SetToggles(small, normal, big);
}

void PlayScene::SetToggles(bool small, bool normal, bool big) {
  setToggle(normalTileToogle, normal);
  setToggle(smallTileToogle, small);
  setToggle(bigTileToogle, big);
}

}  // namespace wordslice
