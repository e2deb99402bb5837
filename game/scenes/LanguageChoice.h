#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// The language scene: creates the save file on the first run, then goes on
// with the stored language or offers the seven language buttons. Its static
// `languageIndex` is the language index of the whole game (0 English ... 6 Italian).
class LanguageChoice : public engine::Component {
 public:
  // The scene loaded once the language is known (the title), set by the scene data.
  int nextScene = -1;

  engine::Handle<engine::Node> buttonContainer;
  engine::Template buttonTemplate;
  engine::Handle<engine::Node> languageWindow;
  ProgressRecord progress;
  static inline int languageIndex = 0;
  // `languageIndex` as an index of the per-language tables.
  static std::size_t language() { return static_cast<std::size_t>(languageIndex); }
  // Makes a stored language the current one; false, changing nothing, for
  // one outside the seven, which counts as none chosen.
  static bool useStoredLanguage(int language);
  // The language names on the language buttons, in language index order.
  std::array<std::string, 7> languageNames{"English",   "Français", "Русский", "Español",
                                           "Português", "Deutsch",  "Italiano"};
  std::vector<engine::Handle<engine::Node>> languageButtons;

 protected:
  void start() override;

 private:
  void addLanguageButton(int language);
  engine::Routine showButtonsOneByOne();
  void chooseLanguage(int language);
};

}  // namespace wordslice
