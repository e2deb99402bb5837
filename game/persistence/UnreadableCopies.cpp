/*
 * Moves a save file aside under a name made of the UTC time and, if needed, a number, then removes
 * the oldest copies. Names are parsed back into stamp and number, so age comes from the name and
 * not from file times. A name that does not parse is neither counted nor removed.
 */
#include "game/persistence/UnreadableCopies.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/persistence/FilesBeside.h"

namespace wordslice {
namespace {

constexpr std::size_t kStampLength = 15;  // yyyymmddThhmmss

// UTC keeps the stamps in order when the local time zone or daylight saving changes.
std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[kStampLength + 1] = {};
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
  return text;
}

// symlink_status looks at the link itself, so a dangling link counts as taken. An error counts as
// free, which lets the loop in keep() end.
bool taken(const std::string& name) {
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(name, ec).type();
  return !ec && type != std::filesystem::file_type::not_found;
}

struct Copy {
  std::string stamp;
  int number = 1;  // the n of "-n", 1 without one
  std::filesystem::path path;
};

// A copy's name after the prefix: the stamp, then "-n" with n from 2.
bool parseCopy(const std::string& rest, Copy& copy) {
  if (rest.size() < kStampLength || rest[8] != 'T') return false;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    if (i != 8 && (rest[i] < '0' || rest[i] > '9')) return false;
  }
  copy.stamp = rest.substr(0, kStampLength);
  // A bare stamp leaves number at its default of 1, so it sorts before "-2".
  if (rest.size() == kStampLength) return true;
  if (rest[kStampLength] != '-') return false;
  const char* first = rest.data() + kStampLength + 1;
  const char* last = rest.data() + rest.size();
  // The number has to fill the rest of the name: "-12" gives 12, while "-", "-2x" and "-1" are
  // refused.
  const auto [end, ec] = std::from_chars(first, last, copy.number);
  return ec == std::errc() && end == last && first != last && copy.number >= 2;
}

// The copies of `target`, oldest first.
std::vector<Copy> copiesOf(const std::filesystem::path& target) {
  std::vector<Copy> copies;
  for (FileBeside& entry : filesBeside(target, UnreadableCopies::kInfix)) {
    Copy copy;
    if (parseCopy(entry.rest, copy)) {
      copy.path = std::move(entry.path);
      copies.push_back(std::move(copy));
    }
  }
  // Stamps have a fixed width, so text order is time order; numbers compare as ints, which puts
  // -10 after -9.
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
  });
  return copies;
}

}  // namespace

bool UnreadableCopies::keep(const std::string& path, FileOps& ops, std::string& copy,
                            std::string& error) {
  // Numbered after the copies of the same second, so that names sort by age.
  const std::vector<Copy> before = copiesOf(path);
  const std::string stamp = utcStamp();
  // Ends up one past the highest number of this second, not at the first free one: when the bare
  // name has been removed and -2 to -4 remain, the next is -5 and still sorts as the newest.
  int number = 1;
  for (const Copy& earlier : before) {
    if (earlier.stamp == stamp) number = std::max(number, earlier.number + 1);
  }
  auto nameFor = [&](int n) {
    return path + kInfix + stamp + (n > 1 ? "-" + std::to_string(n) : std::string());
  };
  while (taken(nameFor(number))) ++number;
  copy = nameFor(number);
  if (ops.rename(path, copy) != 0) {
    error = "cannot keep the unreadable save file as " + copy + ": " + std::strerror(errno);
    return false;
  }
  const std::vector<Copy> after = copiesOf(path);
  // With 5 copies and kKept at 3, indexes 0 and 1 are removed. The sum avoids size() - kKept,
  // which would wrap with fewer than 3 copies. A failed removal is ignored, as the file is already
  // kept.
  for (std::size_t i = 0; i + kKept < after.size(); ++i) ops.remove(after[i].path.string());
  return true;
}

}  // namespace wordslice
