/*
 * Rewrites one exact form of store link into a web address by matching a fixed prefix and vetting
 * the rest character by character before it is appended.
 */
#include "engine/platform/StoreLinks.h"

namespace engine {
namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

bool applicationIdentifier(std::string_view id) {
  int parts = 0;
  bool partStart = true;
  for (const char c : id) {
    if (c == '.') {
      if (partStart) return false;  // an empty part
      partStart = true;
      continue;
    }
    // A part's first character must be a letter, so "a.1b" fails where "a.b1" passes.
    if (partStart ? !letter(c) : !(letter(c) || digit(c) || c == '_')) return false;
    if (partStart) ++parts;
    partStart = false;
  }
  // partStart is still true for an empty id or after a trailing dot, and a single part such as
  // "game" is too few.
  return !partStart && parts >= 2;
}

}  // namespace

std::optional<std::string> storePageOnTheWeb(std::string_view link) {
  constexpr std::string_view kStoreLink = "market://details?id=";
  if (link.substr(0, kStoreLink.size()) != kStoreLink) return std::nullopt;
  const std::string_view id = link.substr(kStoreLink.size());
  if (!applicationIdentifier(id)) return std::nullopt;
  return "https://play.google.com/store/apps/details?id=" + std::string(id);
}

}  // namespace engine
