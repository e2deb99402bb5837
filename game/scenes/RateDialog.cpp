/*
 * Captions the rate dialog, plays its opening clip and, on request, opens the game's store page.
 */
#include "game/scenes/RateDialog.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Services.h"
#include "engine/text/Utf8.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void RateDialog::start() {
  using T = GameTables;
  const auto lang = LanguageChoice::language();
  setCaption(title, T::rateText[lang]);
  setCaption(invitation, T::rateInvitationText[lang]);
  setCaption(rateLabel, engine::text::upper(T::secondRateText[lang]));
  setCaption(closeLabel, engine::text::upper(T::closeText[lang]));
  if (engine::Node* dialog = window.get()) {
    // Window and animation are both optional; the captions are set either way.
    if (auto* anim = dialog->component<engine::Animation>()) anim->play("ratewindow_anim");
  }
}

void RateDialog::openStorePage() {
  progress.load();
  progress.rated = true;
  // Saved before the link opens, so the flag is kept even if the player does not return from the
  // store.
  progress.save();
  services().openLink("market://details?id=" + services().applicationIdentifier());
}

}  // namespace wordslice
