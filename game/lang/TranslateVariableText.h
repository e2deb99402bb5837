#pragma once

namespace wordslice {

// The game's fixed tables: interface texts and keys in seven languages,
// tuning values and the palette; and three shared values that change in play.
class TranslateVariableText {
 public:
  // --- shared values that change during play ---
  static inline int LevelIndex = 0;
  static inline int adInitializerCounter = 0;
  static inline bool adInitializer = false;
};

}  // namespace wordslice
