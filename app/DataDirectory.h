#pragma once

#include <string>

namespace wordslice::app {

// The per-user data directory: $XDG_DATA_HOME/wordslice, or
// ~/.local/share/wordslice. Empty if neither variable is set.
std::string defaultDataDirectory();

// Creates the folder (and its parents) if needed. False with the system's
// reason if it cannot.
bool ensureDirectory(const std::string& path, std::string& reason);

}  // namespace wordslice::app
