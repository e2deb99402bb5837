/*
 * Runs the game in an SDL window and times its frames. Input goes in as SDL mouse events at window
 * coordinates worked out from canvas points; a window frame then pumps the events, steps the world
 * by 1/60 s and presents. settle() and timeUntilRest() repeat such frames until wouldRest() finds
 * nothing due soon, the first untimed, the second collecting into a FrameTimes. A level can be
 * opened only after enterLevelList() has loaded the scene, and backToListCleared() makes the same
 * level open afresh.
 */
#include "bench/sdl/WindowSession.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/FrameRest.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "game/board/BoardController.h"
#include "game/levellist/LevelButton.h"
#include "game/levellist/LevelList.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileComponent.h"

namespace window_bench {

using namespace wordslice;
using Clock = std::chrono::steady_clock;

// Nearest rank on a sorted copy, so the result is a time that was really measured. With 10 frames,
// 0.5 gives ceil(5) - 1 = index 4 and 0.95 gives ceil(9.5) - 1 = index 9, the longest. The
// fraction has to be above 0; no frames give 0.
double FrameTimes::quantile(double fraction) const {
  if (ms_.empty()) return 0;
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())) - 1);
  return sorted[std::min(rank, sorted.size() - 1)];
}

double FrameTimes::total() const { return std::accumulate(ms_.begin(), ms_.end(), 0.0); }

// An empty DISPLAY counts as none. The text is the reason to skip; nullopt means a window can be
// tried.
std::optional<std::string> noDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "no DISPLAY: run it through bench/sdl/run";
  return std::nullopt;
}

WindowSession::WindowSession(const Options& options)
    : options_(options),
      sdl_(std::in_place, SDL_INIT_VIDEO | SDL_INIT_EVENTS),
      game_(options.levels, options.houseAds) {
  auto& services = game_.app->services();
  services.setTextMeasure(
      std::make_unique<engine::sdl::TtfTextMeasure>(services.resources(), services.log()));
  openWindow();
}

// The frame was built on the window, so it goes first. Both go before game_ and sdl_, which are
// declared earlier and whose resources and video the window uses.
WindowSession::~WindowSession() {
  frame_.reset();
  window_.reset();
}

void WindowSession::openWindow() {
  frame_.reset();
  window_.reset();
  auto& services = game_.app->services();
  engine::sdl::WindowOptions window;
  window.width = options_.width;
  window.height = options_.height;
  window.title = "wordslice window bench";
  window.software = options_.renderer == Renderer::Software;
  window.acceleratedOnProcessor = options_.renderer == Renderer::OpenGl;
  window.decodeAhead = true;  // as the game's window does
  // Not paced by the display: a frame's time is its own work.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // The old window is already gone and the hint set, so openMs_ holds the construction of the new
  // window and its renderer alone.
  const auto start = Clock::now();
  window_.emplace(window, services.resources(), services.log());
  openMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  frame_.emplace(world(), *window_);
  // Whatever the window system sent on opening (shown, exposed) is handled here.
  SDL_PumpEvents();
  frame_->pumpEvents();
}

void WindowSession::reopenWindow() { openWindow(); }

std::string WindowSession::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window_->renderer(), &info);
  return info.name;
}

// A rest until a deadline soon (a clip that starts later, a window that
// closes itself) is slept through as the window loop sleeps: the clock passes
// the wait without a frame. A rest with nothing due soon ends the run.
bool WindowSession::wouldRest(int quiet) {
  engine::World& w = world();
  const engine::Clock::Micros now = game_.app->services().clock().now();
  // `quiet` is the number of frames in a row that changed nothing, up to and including the last
  // one.
  const engine::FrameRest rest = engine::restAfterFrame(w.nextWake(), now, quiet);
  if (!rest.rest) return false;
  // Pictures still being decoded bring a frame that shows them when they come.
  if (window_->painter().pictures().decoding()) {
    // Decoding goes on in real time, not on the game's clock, so this gives it a millisecond
    // before the caller runs another frame.
    SDL_Delay(1);
    return false;
  }
  const engine::Clock::Micros frame = engine::Clock::fromSeconds(kFrame);
  if (!rest.until || *rest.until - now > engine::Clock::fromSeconds(kSoon)) return true;
  // Stops one frame short, so that the next frame's step lands on the deadline. A wake 0.5 s away
  // skips about 0.483 s and the frame adds the remaining 0.017 s. A wake 5 s away is past kSoon
  // and has already ended the run above.
  if (*rest.until - now > frame) w.passIdleTime(*rest.until - now - frame);
  return false;
}

void WindowSession::settle(int most) {
  // Reaching `most` returns just as a rest does, so callers can't tell the two apart.
  int quiet = 0;
  for (int i = 0; i < most; ++i) {
    frame_->pumpEvents();
    frame_->run(engine::Clock::fromSeconds(kFrame));
    quiet = world().frameChanged() ? 0 : quiet + 1;
    if (wouldRest(quiet)) return;
  }
}

void WindowSession::timeFrame(const std::function<void()>& input, FrameTimes& times) {
  // The clock starts before the input, so pushing the events is part of the frame's time.
  const auto start = Clock::now();
  if (input) input();
  frame_->pumpEvents();
  const bool presented = frame_->run(engine::Clock::fromSeconds(kFrame));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // A frame that changed nothing on the screen presents nothing.
  if (presented) times.add(ms);
}

void WindowSession::timeUntilRest(const std::function<void()>& input, FrameTimes& times, int most) {
  int quiet = 0;
  for (int i = 0; i < most; ++i) {
    // Only the first frame gets the input; the later ones play out what it set off. The waiting
    // done in wouldRest() falls between frames and is in none of the times.
    timeFrame(i == 0 ? input : std::function<void()>{}, times);
    quiet = world().frameChanged() ? 0 : quiet + 1;
    if (wouldRest(quiet)) return;
  }
}

// Goes from canvas to output pixels through the letterbox, then to window coordinates, since the
// two sizes can differ on a high-density display. With an output 1080 wide in a window 540 wide,
// output x 300 becomes 150.
SDL_Point WindowSession::windowPoint(engine::Vec2 canvas) const {
  const engine::Letterbox box = window_->letterbox();
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_->sdlWindow(), &ww, &wh);
  const engine::Vec2 out = box.toOutput(canvas);
  return {static_cast<int>(
              std::lround(out.x * static_cast<float>(ww) / static_cast<float>(box.outputWidth))),
          static_cast<int>(
              std::lround(out.y * static_cast<float>(wh) / static_cast<float>(box.outputHeight)))};
}

engine::Vec2 WindowSession::middleOf(const engine::Node& node) const {
  const engine::Rect r = node.canvasRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

namespace {

void pushButton(Uint32 type, Uint32 window, SDL_Point at) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = window;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}

}  // namespace

// The id is asked for at each push, because reopenWindow() puts another window in place.
void WindowSession::pushPress(engine::Vec2 canvas) const {
  pushButton(SDL_MOUSEBUTTONDOWN, window_->id(), windowPoint(canvas));
}

void WindowSession::pushRelease(engine::Vec2 canvas) const {
  pushButton(SDL_MOUSEBUTTONUP, window_->id(), windowPoint(canvas));
}

void WindowSession::pushMove(engine::Vec2 canvas) const {
  const SDL_Point at = windowPoint(canvas);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window_->id();
  e.motion.which = 0;
  // The left button is marked as held, which makes the motion a drag between pushPress() and
  // pushRelease().
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = at.x;
  e.motion.y = at.y;
  SDL_PushEvent(&e);
}

engine::Node& WindowSession::levelButtons() { return *game_.app->find(app::paths::kLevelButtons); }

void WindowSession::enterLevelList() {
  world().loadScene(app::kGameScene);
  // 2000 frames are about 33 s of game time, against 10 s for the default 600, which leaves room
  // for a long list to build.
  settle(2000);
}

// The button's node is returned rather than the row, because the tap has to land on the control.
// The rows must have been built by then.
engine::Node& WindowSession::levelButton(int level) {
  engine::Node& row = levelButtons().child(static_cast<std::size_t>(level));
  return row.component<LevelButton>()->button->node();
}

void WindowSession::openLevel(int level) {
  // A real tap at the button's middle, so the button has to be in view on the list.
  pushTap(middleOf(levelButton(level)));
  settle();
  if (engine::Node* rules = game_.app->find(app::paths::kRulesWindow)) rules->setActive(false);
  settle();
}

void WindowSession::backToListCleared() {
  engine::Node& board = *game_.app->find(app::paths::kBoard);
  if (engine::Node* rules = game_.app->find(app::paths::kRulesWindow)) rules->setActive(false);
  game_.list().onNext();
  // Both indices go to -1, which is no level, so that neither the board nor the list takes the
  // next opening of the same level for one already done. Forgetting the pictures makes that
  // opening decode them again.
  board.component<BoardController>()->builtLevel = -1;
  game_.list().openedLevel = -1;
  window_->painter().forgetPictures();
  settle();
}

engine::Node& WindowSession::gridView() { return *game_.app->find(app::paths::kTiles); }
engine::Node& WindowSession::listView() { return *game_.app->find(app::paths::kLevels); }

bool WindowSession::tappable(engine::Node& node) const {
  // Comparing with the control found at that point rules out a node that is covered or scrolled
  // out of view, even though it still has a rectangle.
  return game_.app->world().controlAt(middleOf(node)) == &node;
}

engine::Node* WindowSession::firstTileInView() {
  auto& board = *game_.app->find(app::paths::kBoard)->component<BoardController>();
  engine::Node& grid = *board.tileGrid;
  for (std::size_t i = 0; i < grid.childCount(); ++i) {
    if (tappable(grid.child(i))) return &grid.child(i);
  }
  return nullptr;
}

std::vector<engine::Node*> WindowSession::wordEndingInView() {
  engine::Node& boardNode = *game_.app->find(app::paths::kBoard);
  auto& board = *boardNode.component<BoardController>();
  auto& letters = *boardNode.component<LetterTiles>();
  for (std::size_t word = 0; word < letters.words.size(); ++word) {
    // A placeholder stands where no word is left to find.
    if (letters.words[word] == BoardController::kPlaceholder) continue;
    std::vector<engine::Node*> tiles;
    for (const auto& handle : board.model.tiles) {
      engine::Node* t = handle.get();
      // Null handles and tiles that have left the grid are passed over, so only slices that can
      // still be tapped there are collected, in the model's order.
      if (t != nullptr && t->parent() == board.tileGrid.get() &&
          TileComponent::of(t)->wordNumber == static_cast<int>(word))
        tiles.push_back(t);
    }
    // Only the last slice has to be within reach: the word benchmark taps the earlier ones through
    // the app and pushes a mouse tap for this one alone.
    if (!tiles.empty() && tappable(*tiles.back())) return tiles;
  }
  return {};
}

}  // namespace window_bench
