#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "engine/draw/DrawList.h"
#include "engine/resources/PackLimits.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/widgets/ScrollView.h"
#include "game/persistence/ProgressRecord.h"
#include "tests/sdl/PictureWriter.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempDir.h"

namespace paths = wordslice::app::paths;

namespace sdl_test {
namespace {

using testing_support::GameHarness;

constexpr int kSide = 4096;  // the largest a pack may hold

Rgba8 colourOf(int picture) {
  return {static_cast<std::uint8_t>(37 * picture % 256),
          static_cast<std::uint8_t>((91 * picture + 60) % 256),
          static_cast<std::uint8_t>((53 * picture + 120) % 256), 255};
}

engine::Color asColor(Rgba8 c) {
  const auto channel = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
  return {channel(c.r), channel(c.g), channel(c.b), 1};
}

// A level whose twenty pictures are 4096 x 4096, each of its own colour:
// decoded whole they would take 1.3 GB.
class PictureBudgetTest : public SdlTest {
 protected:
  PictureBudgetTest() {
    std::vector<std::string> words;
    words.reserve(20);
    for (int i = 0; i < 20; ++i)
      words.push_back("word" + std::string(1, static_cast<char>('a' + i)));
    board_test::writePack(pack.path(), words);
    for (int i = 0; i < 20; ++i) {
      const std::string name = (i < 9 ? "0" : "") + std::to_string(i + 1) + ".png";
      testing_support::writeFile(pack.path() + "/level_0/image/" + name,
                                 solidPng(kSide, kSide, colourOf(i)));
    }
  }

  // Plays the level's board on a painter with this budget: opens the level,
  // then each picture in the zoom, painting as it goes.
  void play(std::uint64_t budget) {
    SCOPED_TRACE("a budget of " + std::to_string(budget) + " bytes");
    GameHarness game({}, pack.path());
    wordslice::ProgressRecord record;
    record.chosenLanguage = 0;
    record.save();
    game.world().setDrawListWanted(true);
    engine::sdl::CanvasRenderer canvas(game.app().services().resources(),
                                       game.app().services().log(), {}, budget);
    std::uint64_t most = 0;
    // Painting every `step` frames (a window paints each one).
    const auto run = [&](double seconds, int step = 10) {
      for (int frame = 0; frame < static_cast<int>(seconds * 60); frame += step) {
        game.app().runFrames(step);
        canvas.draw(game.world().drawList());
        most = std::max(most, canvas.painter().pictures().bytes());
      }
    };
    game.load(wordslice::app::kGameScene);
    run(0.5);
    ASSERT_TRUE(game.app().tap(game.find(paths::kLevelButtons)->child(0)));
    run(1, 1);
    game.tap(paths::kRulesOk);
    run(0.5);

    engine::Node& photos = *game.find(paths::kPhotoTiles);
    ASSERT_EQ(photos.childCount(), 20u);
    int shown = 0;
    for (std::size_t i = 0; i < photos.childCount(); ++i) {
      const engine::Rect r = photos.child(i).canvasRect();
      if (r.x < 0 || r.x + r.w > engine::kCanvasWidth) continue;  // scrolled out of the row
      EXPECT_TRUE(hasColour(canvas.surface(), static_cast<int>(r.x + r.w / 2),
                            static_cast<int>(r.y + r.h / 2),
                            asColor(colourOf(static_cast<int>(i)))))
          << "photo " << i;
      ++shown;
    }
    EXPECT_GE(shown, 4);
    // Each picture on screen decoded once, at its size at rest, though its
    // clip grew it from a fifth of that.
    std::set<std::string> onScreen;
    for (const engine::DrawCommand& command : game.world().drawList().commands()) {
      if (const auto* quad = std::get_if<engine::SpriteQuad>(&command); quad && quad->sprite)
        onScreen.insert(quad->sprite->path);
    }
    EXPECT_EQ(canvas.painter().pictures().decodes(), onScreen.size());

    // Each picture in turn in the zoom, decoded again at the zoom's size.
    auto& row = *game.find(paths::kPhotos)->component<engine::ScrollView>();
    for (std::size_t i = 0; i < photos.childCount(); ++i) {
      const engine::Rect tile = photos.child(i).canvasRect();
      row.scrollTo({row.offset().x + tile.x + tile.w / 2 - engine::kCanvasWidth / 2, 0});
      game.app().runFrames(1);
      const std::uint64_t before = canvas.painter().pictures().decodes();
      ASSERT_TRUE(game.app().tap(photos.child(i)));
      run(0.8, i == 0 ? 1 : 10);
      if (i == 0) {
        EXPECT_EQ(canvas.painter().pictures().decodes(), before + 1)
            << "the zoom decodes its picture once at its size, though its clip grows it";
      }
      const engine::Rect zoom = game.find(paths::kZoomTarget)->canvasRect();
      EXPECT_TRUE(hasColour(canvas.surface(), static_cast<int>(zoom.x + zoom.w / 2),
                            static_cast<int>(zoom.y + zoom.h / 2),
                            asColor(colourOf(static_cast<int>(i)))))
          << "picture " << i << " in the zoom";
      const std::uint64_t decoded = canvas.painter().pictures().decodes();
      run(0.5);
      EXPECT_EQ(canvas.painter().pictures().decodes(), decoded)
          << "picture " << i << " decoded again while the zoom shows it";
      game.tap(paths::kZoomWindow);
      run(0.7);
    }
    EXPECT_LE(most, budget);
    EXPECT_GT(most, 0u);
  }

  testing_support::TempDir pack;
};

TEST_F(PictureBudgetTest, ALevelOfTheLargestPicturesShowsWithinTheBudget) {
  play(engine::limits::kPictureMemoryBudget);
  // A budget with no room for the zoom beside the photos: it is decoded
  // smaller, and still shows.
  play(std::uint64_t{2} * 1024 * 1024);
}

}  // namespace
}  // namespace sdl_test
