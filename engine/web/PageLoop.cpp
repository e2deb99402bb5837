#include "engine/web/PageLoop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <emscripten.h>

#include "engine/draw/Letterbox.h"
#include "engine/input/KeyFocus.h"
#include "engine/input/PointerGestures.h"
#include "engine/platform/Services.h"
#include "engine/scene/FrameRest.h"
#include "engine/scene/World.h"
#include "engine/web/CanvasPainter.h"
#include "engine/web/FolderWatch.h"
#include "engine/web/FrameTime.h"
#include "engine/web/JsBridge.h"
#include "engine/web/NodeReport.h"
#include "engine/web/PageFolders.h"
#include "engine/web/SaveSync.h"

namespace engine::web {
namespace {

Clock::Micros wallMicros() { return static_cast<Clock::Micros>(emscripten_get_now() * 1000.0); }

// The one game of the page, and what its loop keeps between frames.
struct Page {
  PageSetup setup;
  std::function<World*()> start;
  std::function<void()> beforeFrame;
  int storage = -1;  // -1 reading, 0 not readable, 1 read
  World* world = nullptr;
  std::unique_ptr<CanvasPainter> painter;
  std::unique_ptr<PointerGestures> gestures;
  std::unique_ptr<FolderWatch> watch;
  std::unique_ptr<SaveSync> sync;
  Letterbox box;
  Clock::Micros last = 0;
  FrameRest plan;
  std::optional<Clock::Micros> restUntil;  // on the wall clock
  bool input = false;                      // since the last frame
  bool repaint = true;                     // the whole canvas: a resize, the page shown again
  bool paintDue = false;                   // pictures came: where they are drawn
  bool shown = false;
  bool stopped = false;  // for good: the page runs no frame and stores nothing more
  int arrivals = 0;      // fetched folders the painter knows of
  int quiet = 0;
  double framesRun = 0;    // frames of the world, for the tests' hook
  double worldMillis = 0;  // the last frame's parts, for the benchmarks' hook
  double paintMillis = 0;
  double repaints = 0;   // of the whole canvas, whatever changed: for the tests' hook
  std::string reply;     // the last hook's answer, alive until the next call
  std::string language;  // the code the page was last told
  std::string scene;     // the scene's name the page was last told
  std::string said;      // what the live region was last told of the world
};

Page& page() {
  static Page p;
  return p;
}

void paint(Page& p) {
  if (p.repaint) ++p.repaints;
  p.painter->paint(p.world->drawList(), p.box, p.repaint);
  p.repaint = false;
  p.paintDue = false;
  if (!p.shown) {
    p.shown = true;
    wsFirstFrameDrawn();
  }
}

// The page follows the game's language and scene (its `lang`, its own
// controls and what it tells a screen reader).
void tellPage(Page& p) {
  if (p.setup.languageCode) {
    std::string code = p.setup.languageCode();
    if (code != p.language) {
      p.language = std::move(code);
      wsPageLanguage(p.language.c_str());
    }
  }
  if (p.world->activeSceneName() != p.scene) {
    p.scene = p.world->activeSceneName();
    wsPageScene(p.scene.c_str());
  }
  if (p.setup.spoken) {
    std::string said = p.setup.spoken(*p.world);
    if (said != p.said) {
      p.said = std::move(said);
      if (!p.said.empty()) wsPageSay(p.said.c_str());
    }
  }
}

void storeIfChanged(Page& p) {
  if (p.stopped) return;
  if (p.watch && p.watch->changed()) p.sync->changed();
}

bool begin(Page& p) {
  if (p.storage < 0 || wsFontsState() == 0) return false;
  p.world = p.start();
  if (p.world == nullptr) return false;
  Services& services = p.world->services();
  p.painter = std::make_unique<CanvasPainter>(services.resources(), services.log());
  p.gestures = std::make_unique<PointerGestures>(*p.world);
  p.watch = std::make_unique<FolderWatch>(p.setup.dataDirectory);
  p.sync = std::make_unique<SaveSync>([] { wsStorageSync(); });
  p.world->setDrawListWanted(true);
  wsListen();
  wsPublishHooks();
  p.last = wallMicros();
  return true;
}

// What the page's loop asks the browser for after a frame (see wsFrame).
constexpr int kLoopEnds = -2;
constexpr int kUntilWoken = -1;
constexpr int kNextFrame = 0;

// The wait, in whole milliseconds, of a rest that ends at `until` (wall clock)
// unless something wakes the loop first; kUntilWoken without a deadline.
int restWait(const std::optional<Clock::Micros>& until, Clock::Micros now) {
  if (!until) return kUntilWoken;
  return static_cast<int>(std::max<std::uint32_t>(restMilliseconds(*until, now), 1));
}

int tick() {
  Page& p = page();
  if (p.stopped) return kLoopEnds;
  if (p.world == nullptr && !begin(p)) return kNextFrame;
  p.worldMillis = 0;
  p.paintMillis = 0;
  World& world = *p.world;
  Services& services = world.services();
  int w = 0;
  int h = 0;
  if (wsCanvasFit(&w, &h)) p.repaint = true;
  // The canvas takes the box's aspect; a change of shape is laid out in a
  // frame of the world, even one that would rest.
  Screen screen;
  screen.canvasHeight = canvasHeightFor(static_cast<float>(w), static_cast<float>(h));
  screen.sideways = wsScreenShape(&screen.safeTop, &screen.safeBottom);
  if (!(screen == services.screen())) {
    services.setScreen(screen);
    p.input = true;
  }
  p.box = Letterbox::fit(w, h, screen.canvasHeight);
  if (p.painter->takeArrivals()) p.paintDue = true;
  if (const int arrived = foldersArrived(); arrived != p.arrivals) {
    p.arrivals = arrived;
    p.painter->retryAbsent();
    p.paintDue = true;
    p.input = true;  // what waited for the files runs a frame
  }

  const Clock::Micros now = wallMicros();
  const bool everyFrame = static_cast<bool>(p.beforeFrame);
  const bool resting = p.plan.rest && !everyFrame;
  if (resting && !p.input && (!p.restUntil || now < *p.restUntil)) {
    // The world sleeps; the canvas needs it again, or labels left out of it.
    const double t0 = emscripten_get_now();
    if (p.repaint || p.paintDue || p.painter->unfinished()) paint(p);
    p.paintMillis = emscripten_get_now() - t0;
    return p.painter->unfinished() ? kNextFrame : restWait(p.restUntil, now);
  }
  const FrameTime time = frameTime(now - p.last, resting);
  p.last = now;
  p.input = false;
  if (time.idle > 0) world.passIdleTime(time.idle);
  if (p.beforeFrame) p.beforeFrame();
  const double t0 = emscripten_get_now();
  world.frame(time.frame);
  ++p.framesRun;
  const double t1 = emscripten_get_now();
  if (p.repaint || p.paintDue || world.drawListChanged() || !p.shown || p.painter->unfinished())
    paint(p);
  p.worldMillis = t1 - t0;
  p.paintMillis = emscripten_get_now() - t1;
  p.quiet = world.frameChanged() ? 0 : p.quiet + 1;
  storeIfChanged(p);
  tellPage(p);
  if (services.quitRequested()) {
    if (!wsCanLeavePage()) {
      // Leaving would leave a dead page: the game stays where it is.
      services.withdrawQuit();
      services.log().info("the page is the first of its tab, so the game stays open");
    } else {
      services.log().info("the game has quit");
      wsLeavePage();
      return kLoopEnds;
    }
  }
  const Clock::Micros gameNow = services.clock().now();
  p.plan = restAfterFrame(world.nextWake(), gameNow, p.quiet);
  p.restUntil.reset();
  if (p.plan.until) p.restUntil = now + (*p.plan.until - gameNow);
  if (everyFrame || !p.plan.rest || p.painter->unfinished()) return kNextFrame;
  return restWait(p.restUntil, now);
}

// Input came: the world runs a frame in the next animation frame, whatever
// rest the loop was in.
void wake(Page& p) {
  p.input = true;
  wsLoopWake();
}

Vec2 toCanvas(float x, float y) { return page().box.toCanvas({x, y}); }

}  // namespace

void runPage(const PageSetup& setup, std::function<World*()> start,
             std::function<void()> beforeFrame) {
  Page& p = page();
  p.setup = setup;
  p.start = std::move(start);
  p.beforeFrame = std::move(beforeFrame);
  wsStorageMount(setup.dataDirectory.c_str());
  wsFontsLoad(setup.regularFont.c_str(), setup.boldFont.c_str());
  wsLoopStart();
}

}  // namespace engine::web

// What page.js calls. Pointer positions are backing-store pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void wsPointer(int kind, float x, float y) {
  using namespace engine::web;
  Page& p = page();
  if (!p.gestures) return;
  const engine::Vec2 at = toCanvas(x, y);
  switch (kind) {
    case 0:
      p.world->setKeyFocus(nullptr);  // the ring is the keyboard's
      p.gestures->press(at);
      break;
    case 1:
      p.gestures->move(at);
      break;
    case 2:
      p.gestures->release(at);
      break;
    default:
      p.gestures->cancel();
      break;
  }
  wake(p);
}

EMSCRIPTEN_KEEPALIVE void wsWheel(float x, float y, float dx, float dy) {
  using namespace engine::web;
  Page& p = page();
  if (!p.gestures) return;
  // As the desktop's wheel: up (a negative delta) shows what is above.
  p.gestures->wheel(toCanvas(x, y), {dx / p.box.scale, dy / p.box.scale});
  wake(p);
}

// A key for the game's focus (engine/input/KeyFocus): 0 Tab, 1 Shift+Tab,
// 2-5 the arrows up, down, left, right, 6 Enter or Space, -1 the focus
// leaves the canvas. False if the game did not take it: Tab past the last
// control goes on to the page.
EMSCRIPTEN_KEEPALIVE bool wsFocusKey(int key) {
  using namespace engine::web;
  using engine::FocusMove;
  Page& p = page();
  if (p.world == nullptr || p.stopped) return false;
  bool taken = true;
  if (key < 0) {
    p.world->setKeyFocus(nullptr);
    taken = false;
  } else if (key == 6) {
    taken = engine::pressKeyFocus(*p.world);
  } else {
    constexpr FocusMove kMoves[] = {FocusMove::Next, FocusMove::Previous, FocusMove::Up,
                                    FocusMove::Down, FocusMove::Left,     FocusMove::Right};
    taken = key < 6 && engine::moveKeyFocus(*p.world, kMoves[key]);
  }
  wake(p);
  return taken;
}

// The back key; false if there is no game to take it.
EMSCRIPTEN_KEEPALIVE bool wsBack() {
  using namespace engine::web;
  Page& p = page();
  if (p.world == nullptr || p.world->services().quitRequested()) return false;
  p.world->services().input().queueBackKey();
  wake(p);
  return true;
}

// One animation frame of the page's loop: what it asks for next is the next
// frame (0), a rest of that many milliseconds at most (> 0), a rest until
// something wakes it (-1), or the loop's end (-2).
EMSCRIPTEN_KEEPALIVE int wsFrame() { return engine::web::tick(); }

// The page was resized or shown again: it is painted whole, whether or not
// the world has anything to do.
EMSCRIPTEN_KEEPALIVE void wsResized() {
  engine::web::page().repaint = true;
  wsLoopWake();
}

EMSCRIPTEN_KEEPALIVE double wsFramesRun() { return engine::web::page().framesRun; }
EMSCRIPTEN_KEEPALIVE double wsRepaints() { return engine::web::page().repaints; }
EMSCRIPTEN_KEEPALIVE double wsFrameWorldMillis() { return engine::web::page().worldMillis; }
EMSCRIPTEN_KEEPALIVE double wsFramePaintMillis() { return engine::web::page().paintMillis; }

// The loop's rest: -2 none (frames run), -1 until something wakes it, else
// the milliseconds left until the game's next deadline.
EMSCRIPTEN_KEEPALIVE double wsRestLeft() {
  using namespace engine::web;
  const Page& p = page();
  if (p.world == nullptr || !p.plan.rest || p.beforeFrame || p.painter->unfinished()) return -2;
  if (!p.restUntil) return -1;
  return std::max(static_cast<double>(*p.restUntil - wallMicros()) / 1000.0, 0.0);
}

// The page is hidden or left: whatever the saves' folder holds goes to IndexedDB.
EMSCRIPTEN_KEEPALIVE void wsHidden() { engine::web::storeIfChanged(engine::web::page()); }

// The page stops the game for good (another tab takes it over, or a save
// file just loaded starts the page again): what was saved goes to IndexedDB,
// and from then on no frame runs and nothing is stored, so an older record in
// this page can never be written over the newer one.
EMSCRIPTEN_KEEPALIVE void wsStop() {
  using namespace engine::web;
  Page& p = page();
  if (p.stopped) return;
  storeIfChanged(p);
  p.stopped = true;
}

// Whether every save of this tab has reached IndexedDB (or failed to).
EMSCRIPTEN_KEEPALIVE bool wsSavesSettled() {
  const engine::web::Page& p = engine::web::page();
  return !p.sync || (!p.sync->running() && !p.sync->queued());
}

EMSCRIPTEN_KEEPALIVE void wsStorageLoaded(int ok) { engine::web::page().storage = ok; }

EMSCRIPTEN_KEEPALIVE void wsStorageSynced(int ok) {
  engine::web::Page& p = engine::web::page();
  // Told once: a browser without storage (a private window) fails every time.
  if (ok == 0 && p.world != nullptr && p.sync && p.sync->failed() == 0)
    p.world->services().log().error("the saved game could not be stored in the browser");
  if (p.sync) p.sync->finished(ok != 0);
}

EMSCRIPTEN_KEEPALIVE const char* wsNodesJson() {
  using namespace engine::web;
  Page& p = page();
  p.reply = p.world != nullptr
                ? nodesJson(*p.world, p.box, static_cast<float>(wsCanvasPixelsPerCss()))
                : "[]";
  return p.reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* wsSceneJson() {
  using namespace engine::web;
  Page& p = page();
  p.reply = p.world != nullptr ? sceneJson(*p.world) : "null";
  return p.reply.c_str();
}

// Frames timed until their pixels are in the canvas, in milliseconds: the
// current screen's draw list built and painted whole `n` times, or, when
// `played`, `n` frames of the game at 60 Hz (the built-in player acting, if
// the page runs it) painted where they changed, as the page's loop does.
EMSCRIPTEN_KEEPALIVE const char* wsMeasureFrames(int n, bool played) {
  using namespace engine::web;
  Page& p = page();
  std::string out = "[";
  for (int i = 0; p.world != nullptr && i < n; ++i) {
    const double t0 = emscripten_get_now();
    if (played) {
      if (p.beforeFrame) p.beforeFrame();
      p.world->frame(engine::Clock::fromSeconds(1.0 / 60));
      if (p.world->drawListChanged() || p.painter->unfinished()) paint(p);
      storeIfChanged(p);
    } else {
      p.world->buildDrawList();
      p.painter->paint(p.world->drawList(), p.box, true);
    }
    wsCanvasFlush();
    const double t1 = emscripten_get_now();
    char ms[32];
    std::snprintf(ms, sizeof ms, "%s%.4f", i == 0 ? "" : ",", t1 - t0);
    out += ms;
  }
  p.reply = out + "]";
  return p.reply.c_str();
}
}
