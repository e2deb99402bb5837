/*
 * Captions the rate window and plays its clip at start; OpenUrl records the rating and leads to
 * the store.
 */
#include "game/scenes/RateWindow.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LangList.h"

namespace wordslice {

void RateWindow::start() {
  using T = GameTables;
  const auto lang = LangList::language();
  setCaption(uppanel, T::rateText[lang]);
  setCaption(reglament, T::rateInvitationText[lang]);
  setCaption(rate, engine::text::upper(T::secondRateText[lang]));
  setCaption(glose, engine::text::upper(T::closeText[lang]));
  if (engine::Node* window = iwindow.get()) {
    // A window without an animation simply appears with no clip.
    if (auto* anim = window->component<engine::Animation>()) anim->play("ratewindow_anim");
  }
}

void RateWindow::OpenUrl() {
  newsaves.load();
  newsaves.rated = true;
  // The flag must be on file first, since opening the link can take the player out of the game.
  newsaves.save();
  services().openLink("market://details?id=" + services().applicationIdentifier());
}

}  // namespace wordslice
