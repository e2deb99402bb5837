#pragma once

namespace wordslice::app {

// The game's name as players read it: the window's title, the house ads.
inline constexpr const char* kGameTitle = "Wordslice";
// Its name to the system: the data folder, the executable's messages.
inline constexpr const char* kGameName = "wordslice";
// The window's icon, an asset (made with the desktop's icons by scripts/make-icons).
inline constexpr const char* kWindowIcon = "icon.png";

}  // namespace wordslice::app
