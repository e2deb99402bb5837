/*
 * Reads the settings text line by line into a Settings, then lets the environment replace the ad
 * key. The override has to run after parsing, which starts from a fresh Settings. A bad line is
 * reported and skipped, and the rest still counts.
 */
#include "app/Settings.h"

#include <cstdlib>

#include "engine/text/Utf8.h"

namespace wordslice::app {

void overrideFromEnvironment(Settings& settings) {
  if (const char* key = std::getenv("WORDSLICE_AD_APP_KEY"); key != nullptr && key[0] != '\0') {
    settings.adAppKey = key;
  }
}

Settings parseSettings(const std::string& text, std::vector<std::string>& problems) {
  Settings settings;
  int number = 0;
  for (const std::string& raw : engine::text::split(text, "\n")) {
    ++number;
    // The remark is cut off before the line is split, so a value cannot contain '#'.
    const std::string line = engine::text::trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    // Only the first '=' divides the line: "a = b=c" gives the value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      problems.push_back("settings line " + std::to_string(number) + " has no '='");
      continue;
    }
    const std::string key = engine::text::trim(line.substr(0, eq));
    const std::string value = engine::text::trim(line.substr(eq + 1));
    if (key == "application_id") {
      settings.applicationIdentifier = value;
    } else if (key == "more_games_url") {
      settings.moreGamesLink = value;
    } else if (key == "ad_app_key") {
      settings.adAppKey = value;
    } else {
      problems.push_back("unknown setting " + key);
    }
  }
  return settings;
}

}  // namespace wordslice::app
