// The game in a web page: the command line comes from the page's URL (the
// page hands it to main), the assets from the packaged files under /assets
// and each level's folder from a file of its own, fetched when it is needed,
// the saves from /data, which the browser keeps in IndexedDB.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <emscripten.h>

#include "app/GameName.h"
#include "app/GameStartup.h"
#include "app/LanguageCodes.h"
#include "app/PageCommandLine.h"
#include "app/PageSpeech.h"
#include "app/SaveImport.h"
#include "engine/web/CanvasTextMeasure.h"
#include "engine/web/ConsoleLog.h"
#include "engine/web/PageFolders.h"
#include "engine/web/PageLoop.h"
#include "engine/web/WebAudio.h"
#include "game/persistence/SaveStore.h"

extern "C" {
// save-file.js: the page's control that downloads and loads the save file.
void wsSaveFileControl();
}

namespace {

using namespace wordslice::app;

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

CommandLine& options() {
  static CommandLine o;
  return o;
}

Game& game() {
  static Game g;
  return g;
}

// Once the saves are read and the font is loaded.
engine::World* start() {
  game() = startGame(
      options(), GameBackends{.dataDirectory = kData,
                              .levels = std::make_unique<engine::FolderAssetSource>(
                                  std::string(kAssets) + "/levels"),
                              .gameAssets = std::make_unique<engine::FolderAssetSource>(kAssets),
                              .audio = std::make_unique<engine::web::WebAudio>(),
                              .links = std::make_unique<engine::web::WebLinks>(),
                              .logSinks = {engine::web::consoleSink()},
                              // scripts/web-levels transcodes the pack's pictures
                              .pictureExtension = ".webp",
                              .buildsInSteps = true});
  // Labels are fitted with the typeface they are drawn in.
  game().services->setTextMeasure(std::make_unique<engine::web::CanvasTextMeasure>());
  // Each level's folder is a file of the site, fetched when it is first
  // asked for (scripts/web-levels lists them in the data file).
  game().services->resources().setFolderFetch(std::make_unique<engine::web::PageFolders>(
      std::string(kAssets) + "/level-packs.json", std::string(kAssets) + "/levels"));
  wsSaveFileControl();
  return game().world.get();
}

}  // namespace

// What save-file.js calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wsSavePath() {
  static std::string path;
  path = wordslice::SaveStore::savePath();
  return path.c_str();
}

// A save file the player loads: an empty answer once it has replaced the
// save, else why it did not, and the save is as it was.
EMSCRIPTEN_KEEPALIVE const char* wsImportSave(const std::uint8_t* bytes, int length) {
  static std::string answer;
  answer = importSaveFile({bytes, static_cast<std::size_t>(length)});
  return answer.c_str();
}
}

int main(int argc, char** argv) {
  // The URL's query, which anyone can write: what is wrong in it is left
  // out, and the game starts whatever it says.
  const PageCommandLine parsed = parsePageCommandLine({argv + 1, argv + argc});
  const engine::Log::Sink console = engine::web::consoleSink();
  for (const std::string& line : parsed.ignored)
    console(engine::LogLevel::Warning, std::string(kGameName) + ": " + line);
  options() = parsed.options;
  // The fonts come from the site beside the page, which preloads them (index.html).
  const engine::web::PageSetup setup{.dataDirectory = kData,
                                     .regularFont = "fonts/DejaVuSans.woff2",
                                     .boldFont = "fonts/DejaVuSans-Bold.woff2",
                                     .languageCode = currentLanguageCode,
                                     .spoken = BoardSpeech()};
  std::function<void()> beforeFrame;
  if (parsed.options.autoplay) beforeFrame = [] { game().beforeFrame(); };
  engine::web::runPage(setup, start, beforeFrame);
  return 0;
}
