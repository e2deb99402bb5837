#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace engine::web {

// What the page needs before the game can start.
struct PageSetup {
  std::string dataDirectory = "/data";  // kept in IndexedDB
  std::string regularFont;              // the typeface's files: URLs of the site
  std::string boldFont;
  // The language the game speaks, as a language code ("en", "ru"): the
  // page's `lang` follows it.
  std::function<std::string()> languageCode;
  // What the page's live region says of the world beside the scene's name,
  // each time it changes (a found word, say).
  std::function<std::string(const World&)> spoken;
};

// Runs the game in the page, on the browser's animation frames. First the
// saves' folder is mounted and read back from IndexedDB and the font is
// loaded; then `start` makes the world (it must outlive the page's loop;
// null ends it). Every animation frame then handles what the pointer and
// the keys did, runs one frame of the world on the real clock and draws it
// on the canvas when its draw list changed (or the canvas or a picture
// needs it), and rests while nothing changes and nothing is due (see
// engine/scene/FrameRest): then the page asks for no animation frame, only
// one timer for the game's next deadline, if any, and input, a resize, a
// picture that arrives or a fetched folder (see PageFolders) ends the rest. After a frame that
// changed the saves' folder, the folder is written to IndexedDB (see SaveSync). With a
// `beforeFrame` step (the built-in player) every animation frame runs a frame. When the game quits,
// the loop ends.
void runPage(const PageSetup& setup, std::function<World*()> start,
             std::function<void()> beforeFrame = {});

}  // namespace engine::web
