#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/ProgressRecord.h"

namespace wordslice {

// Controls that change scenes.
class LoadScene : public engine::Component {
 public:
  ProgressRecord newsaves;

  void Loadingnext(int i);
  // Forgets the stored language, then loads scene i (the language choice).
  void LoadingLangScene(int i);
};

}  // namespace wordslice
