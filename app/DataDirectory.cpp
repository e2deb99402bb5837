/*
 * Picks the default data directory from the environment and makes sure that a directory exists,
 * passing failures back as text instead of exceptions.
 */
#include "app/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace wordslice::app {

std::string defaultDataDirectory() {
  // The XDG rules ask for an absolute path, so a relative value falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + "/wordslice";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::string(home) + "/.local/share/wordslice";
  }
  return {};
}

bool ensureDirectory(const std::string& path, std::string& reason) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  if (std::filesystem::is_directory(path, ec)) return true;
  // With ec clear the path exists as something else, and the reason has to be supplied here.
  reason = ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message();
  return false;
}

}  // namespace wordslice::app
