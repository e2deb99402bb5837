#include "game/persistence/UnreadableCopies.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <tuple>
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
  std::uint64_t order = 0;  // the n of a numbered copy; 0 for an earlier version's
  std::string stamp;
  int number = 1;  // an earlier version's "-k" for copies of one second, 1 without one
  std::filesystem::path path;
};

bool isStamp(std::string_view text) {
  if (text.size() != kStampLength || text[8] != 'T') return false;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    if (i != 8 && (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

// A whole decimal number of `text`, from 1.
template <typename Number>
bool parseNumber(std::string_view text, Number& number) {
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, number);
  return ec == std::errc() && end == last && !text.empty() && number >= 1;
}

// A copy's name after the prefix: "<n>-<stamp>", or an earlier version's
// "<stamp>" or "<stamp>-<k>" with k from 2. A stamp has 'T' where a number
// of eight digits or fewer has ended with '-', so the two never mix.
bool parseCopy(std::string_view rest, Copy& copy) {
  if (rest.size() > kStampLength && rest[rest.size() - kStampLength - 1] == '-' &&
      isStamp(rest.substr(rest.size() - kStampLength)) &&
      parseNumber(rest.substr(0, rest.size() - kStampLength - 1), copy.order)) {
    copy.stamp = rest.substr(rest.size() - kStampLength);
    return true;
  }
  if (rest.size() < kStampLength || !isStamp(rest.substr(0, kStampLength))) return false;
  copy.stamp = rest.substr(0, kStampLength);
  if (rest.size() == kStampLength) return true;
  return rest[kStampLength] == '-' && parseNumber(rest.substr(kStampLength + 1), copy.number) &&
         copy.number >= 2;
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
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    return std::tie(a.order, a.stamp, a.number) < std::tie(b.order, b.stamp, b.number);
  });
  return copies;
}

}  // namespace

bool UnreadableCopies::keep(const std::string& path, FileOps& ops, std::string& copy,
                            std::string& error) {
  std::uint64_t order = 1;
  for (const Copy& earlier : copiesOf(path)) {
    if (earlier.order < std::numeric_limits<std::uint64_t>::max()) {
      order = std::max(order, earlier.order + 1);
    }
  }
  const std::string stamp = utcStamp();
  auto nameFor = [&](std::uint64_t n) { return path + kInfix + std::to_string(n) + "-" + stamp; };
  while (taken(nameFor(order))) ++order;
  copy = nameFor(order);
  if (ops.rename(path, copy) != 0) {
    error = "cannot keep the unreadable save file as " + copy + ": " + std::strerror(errno);
    return false;
  }
  const std::vector<Copy> after = copiesOf(path);
  std::size_t excess = after.size() > kKept ? after.size() - kKept : 0;
  for (const Copy& older : after) {
    if (excess == 0) break;
    if (older.path == copy) continue;
    ops.remove(older.path.string());
    --excess;
  }
  return true;
}

}  // namespace wordslice
