#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/autoplay/Autoplayer.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace wordslice::app {

// What an entry point brings to a run: where the saves live, the assets and
// the backends of its platform. What is missing the run goes without.
struct GameBackends {
  std::string dataDirectory{};
  std::unique_ptr<engine::AssetSource> levels{};      // the level pack
  std::unique_ptr<engine::AssetSource> gameAssets{};  // sounds, fonts and settings.ini
  std::unique_ptr<engine::AudioOutput> audio{};       // none: silent
  std::unique_ptr<engine::LinkOpener> links{};        // none: links open nothing
  std::unique_ptr<engine::ads::AdSdk> ads{};          // none: the house ads, unless --no-ads
  std::vector<engine::Log::Sink> logSinks{};          // they see every line, the first one too
  bool hasBackKey = false;                // a phone's; elsewhere the scenes show a control for it
  std::string pictureExtension = ".png";  // of the pack's pictures: the web build's are WebP
  bool buildsInSteps = false;             // a web page's: a board is built over several frames
};

// A started game, ready for its first frame.
struct Game {
  Settings settings;
  std::unique_ptr<engine::Services> services;
  std::unique_ptr<engine::World> world;
  std::optional<Autoplayer> player;  // with --autoplay

  // One step of the built-in player, if it plays: before every frame.
  void beforeFrame();
};

// The one start-up of the game, for the desktop, the web page, the tests and
// the benchmarks alike: reads the settings from the game's assets, makes the
// services of the backends (the level pack layered over the game's assets,
// the house ads where the entry point brings no network and --no-ads is not
// given), logs what is wrong with the settings and a gap in the pack's level
// numbering, removes the leftovers of interrupted saves, registers the scenes
// and asks for the first one (--scene, or the boot scene). The entry point
// then sets the typeface's metrics, if it has them, and runs the frames.
Game startGame(const CommandLine& options, GameBackends backends);

}  // namespace wordslice::app
