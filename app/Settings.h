#pragma once

#include <string>
#include <vector>

namespace wordslice::app {

// Values of the build that are settings rather than constants in the code.
// They come from settings.ini in the asset folder: "key = value" lines, with
// '#' starting a remark.
struct Settings {
  std::string applicationIdentifier;  // application_id: the store's package name
  std::string moreGamesLink;          // more_games_url: the maker's page in the store
  std::string adAppKey;               // ad_app_key: the advertising network's key; never logged
};

// Reads the settings text; each line it cannot use adds a problem.
Settings parseSettings(const std::string& text, std::vector<std::string>& problems);

// A build or a player's machine can give the advertising network's key in
// WORDSLICE_AD_APP_KEY instead of settings.ini.
void overrideFromEnvironment(Settings& settings);

}  // namespace wordslice::app
