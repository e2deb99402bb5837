#pragma once

#include "engine/scene/Component.h"

namespace wordslice {

// The level list of the game scene.
class LevelBulding : public engine::Component {
 public:
  // The level index of the board, the same as TranslateVariableText::LevelIndex.
  static inline int indexT = 0;
};

}  // namespace wordslice
