/*
 * Creates a folder path and confirms the result.
 */
#include "app/DataDirectory.h"

#include <filesystem>
#include <system_error>

namespace wordslice::app {

bool ensureDirectory(const std::string& path, std::string& reason) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  if (std::filesystem::is_directory(path, ec)) return true;
  // A clear ec means the query worked but found no folder, so the reason is supplied here.
  reason = ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message();
  return false;
}

}  // namespace wordslice::app
