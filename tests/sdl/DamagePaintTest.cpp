#include <cstring>
#include <memory>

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

class DamagePaintTest : public SdlTest {};

// A canvas painted only where each frame changed shows, frame after frame,
// exactly the pixels of the same frame painted whole: through the language
// choice, the menu, the level list's build, a level played with taps,
// pictures, hints and shuffles, and its windows.
TEST_F(DamagePaintTest, PaintingWhatChangedGivesThePixelsOfPaintingEverything) {
  GameHarness game;
  game.app().services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      game.app().services().resources(), game.app().services().log()));
  game.world().setDrawListWanted(true);
  engine::sdl::CanvasRenderer changes(game.app().services().resources(),
                                      game.app().services().log());
  engine::sdl::CanvasRenderer whole(game.app().services().resources(), game.app().services().log());
  wordslice::app::Autoplayer player({.language = 2, .framesPerTap = 4, .detours = 0.3, .seed = 5});
  game.load(wordslice::app::kBootScene);
  int compared = 0;
  for (int frame = 0; frame < 1500 && player.step(game.world()); ++frame) {
    game.app().runFrames(1);
    if (frame > 0 && !game.world().drawListChanged()) continue;
    changes.draw(game.world().drawList());
    if (frame % 7 != 0) continue;
    whole.painter().forgetLastFrame();
    whole.draw(game.world().drawList());
    ASSERT_EQ(firstDifferentRow(changes.surface(), whole.surface()), -1)
        << "frame " << frame << " in scene " << game.world().activeBuildIndex();
    ++compared;
  }
  EXPECT_GT(compared, 50);
  EXPECT_GT(player.wordsSolved(), 3);
}

}  // namespace
}  // namespace sdl_test
