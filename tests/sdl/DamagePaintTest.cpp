#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"

namespace sdl_test {
namespace {

using testing_support::GameHarness;

// The first pixel row at which two canvases differ, or -1.
int firstDifferentRow(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra =
        static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const auto* rb =
        static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return y;
  }
  return -1;
}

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

// A canvas painted only where each frame changed shows, frame after frame,
// exactly the pixels of the same frame painted whole.
TEST_P(DamagePaintTest, PaintingWhatChangedGivesThePixelsOfPaintingEverything) {
  const Stretch stretch = GetParam();
  GameHarness game;
  game.app().services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      game.app().services().resources(), game.app().services().log()));
  game.world().setDrawListWanted(true);
  engine::sdl::CanvasRenderer changes(game.app().services().resources(),
                                      game.app().services().log());
  engine::sdl::CanvasRenderer whole(game.app().services().resources(), game.app().services().log());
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
    if (!compares(frame, changed)) continue;
    whole.painter().forgetLastFrame();
    whole.draw(game.world().drawList());
    ASSERT_EQ(firstDifferentRow(changes.surface(), whole.surface()), -1)
        << "frame " << frame << " in scene " << game.world().activeBuildIndex();
    ++compared;
    if (frame >= stretch.to) break;
  }
  EXPECT_GT(compared, 5);
  if (stretch.to == kWalkFrames) {
    EXPECT_GT(player.wordsSolved(), 3);
  }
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
