#pragma once

#include <string>

namespace wordslice::app {

// Creates the folder (and its parents) if needed. False with the system's
// reason if it cannot.
bool ensureDirectory(const std::string& path, std::string& reason);

}  // namespace wordslice::app
