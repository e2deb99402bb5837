#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace wordslice {

// The language scene's controller. Its static `translate` is the language
// index of the whole game (0 English ... 6 Italian).
class LangList : public engine::Component {
 public:
  static inline int translate = 0;

  // The language names on the language buttons, in language index order.
  std::array<std::string, 7> langTranslate{"English",   "Français", "Русский", "Español",
                                           "Português", "Deutsch",  "Italiano"};
};

}  // namespace wordslice
