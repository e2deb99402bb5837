#pragma once

#include <string>

namespace wordslice::app {

// The language the game speaks now, as a language code ("en", "ru", "de"),
// for what outside the game names languages so (a web page's `lang`).
std::string currentLanguageCode();

}  // namespace wordslice::app
