// The game in a web page: the command line comes from the page's URL (the
// page hands it to main), the assets from the packaged files under /assets,
// the saves from /data, which the browser keeps in IndexedDB.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameName.h"
#include "app/web/WebGame.h"
#include "engine/web/CanvasTextMeasure.h"
#include "engine/web/ConsoleLog.h"
#include "engine/web/PageLoop.h"
#include "engine/web/WebAudio.h"

namespace {

using wordslice::app::WebGame;

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

WebGame& game() {
  static WebGame g;
  return g;
}

// Once the saves are read and the font is loaded.
engine::World* start() {
  WebGame& g = game();
  engine::Backends backends;
  backends.audio = std::make_unique<engine::web::WebAudio>();
  backends.links = std::make_unique<engine::web::WebLinks>();
  g.start(kAssets, kData, std::move(backends),
          [](engine::Log& log) { log.addSink(engine::web::consoleSink()); });
  // Labels are fitted with the typeface they are drawn in.
  g.services->setTextMeasure(std::make_unique<engine::web::CanvasTextMeasure>());
  return g.world.get();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const wordslice::app::ParseResult parsed = wordslice::app::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", wordslice::app::kGameName, parsed.error.c_str());
    return 2;
  }
  game().options = parsed.options;
  const engine::web::PageSetup setup{
      .dataDirectory = kData,
      .regularFont = std::string(kAssets) + "/fonts/DejaVuSans.ttf",
      .boldFont = std::string(kAssets) + "/fonts/DejaVuSans-Bold.ttf"};
  std::function<void()> beforeFrame;
  if (parsed.options.autoplay) beforeFrame = [] { game().beforeFrame(); };
  engine::web::runPage(setup, start, beforeFrame);
  return 0;
}
