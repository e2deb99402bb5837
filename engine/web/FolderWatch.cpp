/*
 * Detects changes in a folder by comparing snapshots of its regular files: changed takes a new one
 * with look and keeps it as the base for the next call.
 */
#include "engine/web/FolderWatch.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace engine::web {

FolderWatch::FolderWatch(std::string folder) : folder_(std::move(folder)), last_(look()) {}

std::vector<FolderWatch::Entry> FolderWatch::look() const {
  std::vector<Entry> entries;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder_.c_str()), closedir);
  // A folder that cannot be opened reads as empty.
  if (!dir) return entries;
  while (const dirent* e = readdir(dir.get())) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // A file may vanish between readdir and stat; it is then left out.
    if (stat((folder_ + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    entries.push_back({name, static_cast<unsigned long long>(st.st_ino),
                       static_cast<long long>(st.st_size),
                       static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL +
                           static_cast<long long>(st.st_mtim.tv_nsec)});
  }
  // readdir promises no order, so unsorted snapshots of the same files could differ.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

bool FolderWatch::changed() {
  std::vector<Entry> now = look();
  if (now == last_) return false;
  last_ = std::move(now);
  return true;
}

}  // namespace engine::web
