#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A phone's store link to an application's page, market://details?id=ID,
// as the store's web address (https://play.google.com/store/apps/details?id=ID),
// which a browser and a desktop can open. Only that form is rewritten, and
// only for an ID that is an application identifier (dot-separated parts of
// ASCII letters, digits and underscores, each starting with a letter);
// anything else gives nothing.
std::optional<std::string> storePageOnTheWeb(std::string_view link);

}  // namespace engine
