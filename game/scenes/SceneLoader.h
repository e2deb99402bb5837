#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// Controls that change scenes.
class SceneLoader : public engine::Component {
 public:
  ProgressRecord progress;

  void load(int buildIndex);
  // Forgets the stored language, then loads scene buildIndex (the language choice).
  void loadLanguageChoice(int buildIndex);
};

}  // namespace wordslice
