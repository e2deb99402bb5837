#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/autoplay/Autoplayer.h"
#include "engine/platform/Services.h"
#include "engine/scene/World.h"

namespace wordslice::app {

// The game as the WebAssembly builds run it, without a backend of its own:
// the settings and the assets from `assetRoot` (the level pack under its
// levels/, layered over the game's own assets), the saves in `dataDir`, the
// house ads unless --no-ads, the scenes registered and the first one asked
// for (--scene), and the built-in player when --autoplay asks for it. The
// caller adds what it has: sound, links, the typeface's metrics, a log sink.
struct WebGame {
  CommandLine options;
  Settings settings;
  std::unique_ptr<engine::Services> services;
  std::unique_ptr<engine::World> world;
  std::optional<Autoplayer> player;

  // `backends.assets` and `backends.ads` are filled here. `addSinks` adds
  // the log's sinks before the first line is written.
  void start(const std::string& assetRoot, const std::string& dataDir, engine::Backends backends,
             const std::function<void(engine::Log&)>& addSinks);
  // One step of the built-in player, if it plays.
  void beforeFrame();
};

}  // namespace wordslice::app
