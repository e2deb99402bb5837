/*
 * Passes folder requests on to the page's JavaScript and keeps no state of its own; the one answer
 * that needs work is the newline-separated list of names, which is split into strings.
 */
#include "engine/web/PageFolders.h"

#include <string_view>

#include "engine/web/JsBridge.h"

namespace engine::web {

PageFolders::PageFolders(const std::string& manifest, const std::string& root) {
  wsFoldersOpen(manifest.c_str(), root.c_str());
}

bool PageFolders::present(const std::string& folder) {
  return wsFolderWanted(folder.c_str(), true) != 0;
}

void PageFolders::fetchAhead(const std::string& folder) { wsFolderWanted(folder.c_str(), false); }

std::vector<std::string> PageFolders::coming(const std::string& folder) const {
  std::string names(1024, '\0');
  int length = wsFolderComing(folder.c_str(), names.data(), static_cast<int>(names.size()));
  // The end takes a byte too, so 1024 bytes of names don't fit in 1024: the call is repeated with
  // 1025.
  if (length >= static_cast<int>(names.size())) {
    names.resize(static_cast<std::size_t>(length) + 1);
    length = wsFolderComing(folder.c_str(), names.data(), static_cast<int>(names.size()));
  }
  names.resize(static_cast<std::size_t>(length));
  std::vector<std::string> out;
  std::string_view rest(names);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    out.emplace_back(rest.substr(0, end));
    // The last name may lack a newline; then nothing is left and the loop ends.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return out;
}

int foldersArrived() { return wsFolderArrivals(); }

}  // namespace engine::web
