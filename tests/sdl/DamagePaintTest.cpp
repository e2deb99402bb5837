#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/sdl/Window.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/sdl/SurfaceRows.h"
#include "tests/support/GameHarness.h"

namespace sdl_test {
namespace {

using testing_support::GameHarness;

// The walk: through the language choice, the menu, the level list's build,
// a level played with taps, pictures, hints and shuffles, and its windows.
// A frame is compared if it changed what is drawn and is a seventh frame.
constexpr int kWalkFrames = 1500;
bool compares(int frame, bool changed) { return changed && frame % 7 == 0; }

// A stretch of the walk, played from the start but painted only from the
// first frame it compares at or after `from` to the first it compares at or
// after `to`. Its first frame is painted whole: the stretch before it ends
// on that frame and holds the canvas painted by changes to the same pixels,
// so the stretches together make every comparison of one unbroken walk.
struct Stretch {
  int from = 0;
  int to = 0;
};
// The case's name in CTest.
void PrintTo(const Stretch& stretch, std::ostream* out) {
  *out << "Frames" << stretch.from << "To" << stretch.to;
}

class DamagePaintTest : public SdlTest, public ::testing::WithParamInterface<Stretch> {};

// A window drawn by SDL's OpenGL renderer, as on a graphics card (the
// offscreen driver's OpenGL runs on Mesa's rasterizer): the frame is kept in
// a render target, painted where it changed and copied out whole. Its pixels
// are read from the render target.
class GraphicsCardWindow {
 public:
  GraphicsCardWindow(const engine::Resources& resources, engine::Log& log) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    window_.emplace(engine::sdl::WindowOptions{.width = 540,
                                               .height = 960,
                                               .title = "",
                                               .software = false,
                                               .acceleratedOnProcessor = true,
                                               .icon = ""},
                    resources, log);
  }
  // Whether OpenGL is there to draw with.
  static bool available(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "opengl";
  }
  SDL_Renderer* renderer() { return window_->renderer(); }
  void draw(const engine::DrawList& list) { window_->show(list); }
  engine::sdl::Painter& painter() { return window_->painter(); }
  SDL_Surface* surface() {
    pixels_ = window_->readPixels();
    return pixels_.get();
  }

 private:
  std::optional<engine::sdl::Window> window_;
  engine::sdl::SurfacePtr pixels_;
};

// Plays the stretch and paints it on two outputs of one kind, one only where
// each frame changed and one whole, comparing them frame by frame.
template <typename Output>
void compareWalk(const Stretch& stretch) {
  GameHarness game;
  game.app().services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      game.app().services().resources(), game.app().services().log()));
  game.world().setDrawListWanted(true);
  Output changes(game.app().services().resources(), game.app().services().log());
  Output whole(game.app().services().resources(), game.app().services().log());
  if constexpr (std::is_same_v<Output, GraphicsCardWindow>) {
    if (!GraphicsCardWindow::available(changes.renderer()))
      GTEST_SKIP() << "no OpenGL to draw with";
  }
  int partial = 0;  // frames painted only where they changed
  wordslice::app::Autoplayer player({.language = 2, .framesPerTap = 4, .detours = 0.3, .seed = 5});
  game.load(wordslice::app::kBootScene);
  bool painting = false;
  int compared = 0;
  for (int frame = 0; frame < kWalkFrames && player.step(game.world()); ++frame) {
    game.app().runFrames(1);
    const bool changed = frame == 0 || game.world().drawListChanged();
    painting = painting || (frame >= stretch.from && compares(frame, changed));
    if (!painting || !changed) continue;
    changes.draw(game.world().drawList());
    if (!changes.painter().changed().whole) ++partial;
    if (!compares(frame, changed)) continue;
    whole.painter().forgetLastFrame();
    whole.draw(game.world().drawList());
    ASSERT_EQ(firstDifferentRow(changes.surface(), whole.surface()), -1)
        << "frame " << frame << " in scene " << game.world().activeBuildIndex();
    ++compared;
    if (frame >= stretch.to) break;
  }
  EXPECT_GT(compared, 5);
  EXPECT_GT(partial, compared / 2);
  if (stretch.to == kWalkFrames) {
    EXPECT_GT(player.wordsSolved(), 3);
  }
}

// A canvas painted only where each frame changed shows, frame after frame,
// exactly the pixels of the same frame painted whole.
TEST_P(DamagePaintTest, PaintingWhatChangedGivesThePixelsOfPaintingEverything) {
  compareWalk<engine::sdl::CanvasRenderer>(GetParam());
}

// So does a graphics card's render target, painted where each frame changed.
TEST_P(DamagePaintTest, ARenderTargetPaintedWhereItChangedGivesThePixelsOfPaintingEverything) {
  compareWalk<GraphicsCardWindow>(GetParam());
}

// About a hundred painted frames each, for CTest to run side by side.
std::vector<Stretch> stretches() {
  const std::vector<int> bounds = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, kWalkFrames};
  std::vector<Stretch> all;
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) all.push_back({bounds[i], bounds[i + 1]});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Walk, DamagePaintTest, ::testing::ValuesIn(stretches()));

}  // namespace
}  // namespace sdl_test
