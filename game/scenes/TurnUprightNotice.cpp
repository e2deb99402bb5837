/*
 * Captions the notice once, then keeps its visibility equal to the screen's sideways flag.
 */
#include "game/scenes/TurnUprightNotice.h"

#include "engine/platform/Services.h"
#include "game/common/SceneTools.h"
#include "game/lang/GameTables.h"
#include "game/scenes/LanguageChoice.h"

namespace wordslice {

void TurnUprightNotice::start() {
  const auto& texts = GameTables::turnUprightText;
  const int lang = LanguageChoice::languageIndex;
  if (lang >= 0 && lang < static_cast<int>(texts.size())) {
    setCaption(label, texts[static_cast<std::size_t>(lang)]);
  }
  // Called at once so that the notice is right from the start.
  update();
}

void TurnUprightNotice::update() {
  engine::Node* n = notice.get();
  const bool sideways = services().screen().sideways;
  // setActive runs only when the state changes, not on every update.
  if (n != nullptr && n->activeSelf() != sideways) n->setActive(sideways);
}

}  // namespace wordslice
