#pragma once

#include <string>
#include <string_view>

#include "app/Settings.h"
#include "engine/headless/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// The real game, headless, started as every run of it starts (the settings,
// the clean-up of interrupted saves, the gap check, the scenes and the boot
// scene asked for), on the game's assets, a small fixture level pack and a
// fresh data directory (or a given one, to start the game again on the same
// save). The game's statics are put back first, as a new process has them.
class GameHarness {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // The advertising network: the recording fake, or the house ads of desktop
  // play (app().ads() is then not to be used).
  enum class Ads { Recorded, House };

  // An empty data directory means a fresh one; empty levels, the fixture
  // pack. The first scene is asked for as --scene asks for it (a build index
  // or a name); empty, the boot scene.
  // A phone has a back key; the desktop and the web page show a control for it.
  enum class BackKey { kOnScreen, kOnThePhone };
  explicit GameHarness(const std::string& dataDirectory = {}, const std::string& levels = {},
                       Ads ads = Ads::Recorded, const std::string& firstScene = {},
                       BackKey backKey = BackKey::kOnScreen);
  ~GameHarness();

  engine::headless::HeadlessApp& app() { return app_; }
  engine::World& world() { return app_.world(); }
  const std::string& dataDirectory() const { return dataDirectory_; }
  const wordslice::app::Settings& settings() const { return settings_; }

  // Loads a scene by build index and runs the frame that loads it.
  void load(int buildIndex);
  void runFor(double seconds) { app_.runFor(seconds, kFrame); }
  // Runs frames until the scene of that index is active (at most `seconds`).
  bool runUntilScene(int buildIndex, double seconds = 5);
  engine::Node* find(std::string_view path) { return app_.find(path); }
  bool tap(std::string_view path) { return app_.tap(path); }

 private:
  TempDir dir_;
  std::string dataDirectory_;
  wordslice::app::Settings settings_;
  engine::headless::HeadlessApp app_;
};

// The folder of the fixture level pack used by the tests.
std::string fixtureLevels();
// The game's own asset folder.
std::string gameAssets();

}  // namespace testing_support
