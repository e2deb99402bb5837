/*
 * Draws whole scenes of the game to a surface and checks the pixels against the style colours and
 * the rectangles of the nodes. Each test goes through show(), which loads a scene, lets it run for
 * a settling time and paints the world's draw list; the test then asks the node tree where a part
 * should be and samples the surface there. Canvas coordinates serve directly as pixel coordinates.
 * The surface is a snapshot: after a later tap or scroll the game has to run again and the canvas
 * has to be drawn again before pixels are read.
 */
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "app/scenes/NodePaths.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/Style.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/board/BoardController.h"
#include "game/lang/GameTables.h"
#include "game/persistence/ProgressRecord.h"
#include "game/scenes/LanguageChoice.h"
#include "game/scenes/MainMenu.h"
#include "game/tiles/LetterTiles.h"
#include "game/tiles/TileComponent.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/GameHarness.h"

namespace paths = wordslice::app::paths;

namespace sdl_test {
namespace {

namespace scene = wordslice::app;
namespace style = wordslice::app::style;
using testing_support::GameHarness;

// The game's scenes as a player would see them, drawn at the full canvas.
class SceneRenderTest : public SdlTest {
 protected:
  // The save record, the text measure and the request for a draw list all come before load(), so
  // that the scene finds them from its first frame on. A scene that switches to another during the
  // settling time fails the build index check, but the surface is still drawn and returned.
  SDL_Surface* show(int buildIndex, double settle) {
    if (buildIndex !=
        scene::kLanguageScene) {  // a language is chosen, or the scene goes back to choose one
      // Only the language is set; the other fields of the record keep their defaults.
      wordslice::ProgressRecord record;
      record.chosenLanguage = 0;
      record.save();
    }
    // Layout has to measure text with real fonts, because the checks compare the drawn glyphs with
    // the rectangles that the layout gave them.
    game.app().services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
        game.app().services().resources(), game.app().services().log()));
    game.world().setDrawListWanted(true);
    game.load(buildIndex);
    game.runFor(settle);
    EXPECT_EQ(game.world().activeBuildIndex(), buildIndex);
    canvas.draw(game.world().drawList());
    return canvas.surface();
  }
  // A missing node fails the test without ending it: the caller gets an empty rectangle at the
  // origin instead of a null dereference.
  engine::Rect rectOf(std::string_view path) {
    engine::Node* n = game.find(path);
    EXPECT_NE(n, nullptr) << path;
    return n != nullptr ? n->canvasRect() : engine::Rect{};
  }

  GameHarness game;
  // Declared after the game because its initializer uses the game's resources and log; being
  // destroyed in reverse order, it also goes before them.
  engine::sdl::CanvasRenderer canvas{game.app().services().resources(),
                                     game.app().services().log()};
};

// True for an empty string too. The characters are taken as unsigned because isspace is undefined
// for negative values, which the bytes of Cyrillic text are where char is signed.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Every label that is drawn shows ink of its colour inside its rectangle.
void expectEveryLabelInked(SDL_Surface* s, const engine::DrawList& list) {
  // Counted so that a draw list without a single visible label fails at the end instead of passing
  // with nothing checked.
  int labels = 0;
  for (const engine::DrawCommand& command : list.commands()) {
    const auto* run = std::get_if<engine::TextRun>(&command);
    // A translucent label is passed over because blending moves its pixels away from the colour
    // looked for.
    if (run == nullptr || run->color.a < 0.99f || blank(run->text)) continue;
    ++labels;
    const engine::Rect r = run->rect;
    // The region is 4 pixels wider on each side, for glyphs that overhang their box: a 100 by 40
    // label at (10, 20) is searched as 108 by 48 at (6, 16).
    const Ink ink = inkIn(s, {r.x - 4, r.y - 4, r.w + 8, r.h + 8}, run->color, 24);
    EXPECT_GT(ink.count, 20) << '"' << run->text << "\" at " << r.x << "," << r.y;
  }
  EXPECT_GT(labels, 0);
}

TEST_F(SceneRenderTest, TheLanguageSceneShowsItsTitleAndSevenNamedCards) {
  SDL_Surface* s = show(scene::kLanguageScene, 1.5);
  EXPECT_TRUE(hasColour(s, 4, 4, style::kBackground));
  EXPECT_TRUE(hasColour(s, 1075, 1915, style::kBackground));
  expectEveryLabelInked(s, game.world().drawList());

  const engine::Rect title = rectOf(paths::kWindowLangTitle);
  const Ink ink = inkIn(s, title, style::kPlay, 30);
  EXPECT_GT(ink.count, 2000);
  // centreX() is the midpoint of the outermost ink columns, so ink from 300 to 780 gives 540,
  // whatever lies between.
  EXPECT_NEAR(ink.centreX(), title.x + title.w / 2, 10) << "centred";

  engine::Node* content = game.find(paths::kLangContent);
  ASSERT_EQ(content->childCount(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const engine::Rect card = content->child(i).canvasRect();
    const int y = static_cast<int>(card.y + card.h / 2);
    // At mid-height the corner rounding does not matter, so 20 pixels in lies on the card's face,
    // while 2 pixels in from the top left corner the rounding has already cut the card away.
    EXPECT_TRUE(hasColour(s, static_cast<int>(card.x) + 20, y, style::kCard)) << "card " << i;
    EXPECT_TRUE(hasColour(s, static_cast<int>(card.x) + 2, static_cast<int>(card.y) + 2,
                          style::kBackground))
        << "card " << i << " has rounded corners";
    EXPECT_GT(inkIn(s, card, style::kInk, 30).count, 300) << "card " << i << " has its name";
  }
}

TEST_F(SceneRenderTest, TheTitleShowsTheNameAsColouredTilesWithWhiteSlices) {
  SDL_Surface* s = show(scene::kTitleScene, 0.8);
  EXPECT_TRUE(hasColour(s, 4, 4, style::kBackground));
  engine::Node* logo = game.find(paths::kLogo);
  ASSERT_NE(logo, nullptr);
  ASSERT_EQ(logo->childCount(), 5u);
  for (std::size_t i = 0; i < logo->childCount(); ++i) {
    const engine::Rect tile = logo->child(i).canvasRect();
    // The expected colour is read from the tile's own image, so the check holds for whichever
    // colour each tile has.
    EXPECT_TRUE(hasColour(s, static_cast<int>(tile.x) + 12, static_cast<int>(tile.y + tile.h / 2),
                          logo->child(i).component<engine::Image>()->color))
        << "tile " << i;
    EXPECT_GT(inkIn(s, tile, style::kWhite, 20).count, 300)
        << "tile " << i << " shows its slice in white";
  }
}

TEST_F(SceneRenderTest, TheMenuShowsItsButtonsAsPillsWithTheirCaptions) {
  SDL_Surface* s = show(scene::kMenuScene, 1.0);
  EXPECT_TRUE(hasColour(s, 4, 4, style::kBackground));
  expectEveryLabelInked(s, game.world().drawList());
  struct Pill {
    std::string_view path;
    engine::Color fill;
  };
  for (const Pill& p : {Pill{paths::kPlay, style::kPlay}, Pill{paths::kLanguage, style::kAccent},
                        Pill{paths::kMoreGames, style::kGood}}) {
    const engine::Rect r = rectOf(p.path);
    const int y = static_cast<int>(r.y + r.h / 2);
    // Half the height in from the left is the centre of the round end, clear of the caption. For a
    // pill 100 high at the origin that is (50, 50); the point (4, 4) is about 65 away from it,
    // beyond the radius of 50, so the background shows there.
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x + r.h / 2), y, p.fill)) << p.path;
    EXPECT_TRUE(
        hasColour(s, static_cast<int>(r.x) + 4, static_cast<int>(r.y) + 4, style::kBackground))
        << p.path << " is round at the ends";
    EXPECT_GT(inkIn(s, r, style::kWhite, 20).count, 300) << p.path << " has its caption";
  }
}

// A level in play, in Russian: a selected tile in the palette colour with a
// white slice, the word field with the selected slices, photos with their
// letter counts.
TEST_F(SceneRenderTest, TheBoardShowsSelectionFieldAndLetterCounts) {
  // Both are statics and are set before show() starts the scene. The record saved there holds
  // language 0, yet the Russian word expected below depends on this index.
  wordslice::LanguageChoice::languageIndex = 2;
  wordslice::MainMenu::tileSize = -1;
  show(scene::kGameScene, 0.5);
  auto& main = *game.find(paths::kBoard)->component<wordslice::BoardController>();
  auto& letters = *game.find(paths::kBoard)->component<wordslice::LetterTiles>();
  game.app().tap(game.find(paths::kLevelButtons)->child(0));
  game.runFor(1.0);
  // The rules window is put away so that it is not over the board when the tile is tapped and the
  // pixels are read.
  game.find(paths::kRulesWindow)->setActive(false);
  // The later checks rest on this word: its first slice is СО and its letter count is 6.
  ASSERT_EQ(letters.words[1], "СОБАКА");
  engine::Node* first = nullptr;
  for (const auto& tile : main.model.tiles) {
    auto* c = wordslice::TileComponent::of(tile.get());
    // A word's slices and its photo are all in the model's tiles under the same word number; only
    // the slices have the grid as parent.
    if (c->wordNumber == 1 && tile->parent() == main.tileGrid.get()) {
      first = tile.get();
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  game.app().tap(*first);  // СО
  // The tile's row at the top of the grid's view.
  engine::Node& content = *main.tileGrid;
  // Positions are measured from the content's centre, so half the content is added and half the
  // tile taken off to get the distance from top to top. With content 1200 high and a tile 100 high
  // at y = -350, that is -350 + 600 - 50 = 200.
  content.parent()->component<engine::ScrollView>()->scrollTo(
      {0, first->localPosition().y + content.size().y / 2 - first->size().y / 2});
  game.runFor(0.5);
  // The surface from show() predates the tap and the scroll, so the canvas is drawn anew.
  canvas.draw(game.world().drawList());
  SDL_Surface* s = canvas.surface();

  const engine::Color selected = wordslice::GameTables::kSelectedColors[static_cast<std::size_t>(
      wordslice::BoardModel::paletteIndex)];
  const engine::Rect tile = first->canvasRect();
  // A fifth of the way in from the top left corner is meant to hit the plain face, between the
  // rounded corner and the slice in the middle.
  EXPECT_TRUE(hasColour(s, static_cast<int>(tile.x + tile.w * 0.2f),
                        static_cast<int>(tile.y + tile.h * 0.2f), selected, 10))
      << "the selected face";
  EXPECT_GT(inkIn(s, tile, style::kWhite, 30).count, 40) << "its slice in white";

  EXPECT_EQ(letters.wordField->text, "СО");
  const engine::Rect field = rectOf(paths::kWordField);
  EXPECT_GT(inkIn(s, field, style::kInk, 40).count, 300) << "the field shows the slices";

  engine::Node* photo = nullptr;
  for (const auto& t : main.model.tiles) {
    auto* c = wordslice::TileComponent::of(t.get());
    if (c->wordNumber == 1 && t->parent() != main.tileGrid.get()) photo = t.get();
  }
  ASSERT_NE(photo, nullptr);
  engine::Node* badge = photo->find("ImageInside");
  // Letters are counted, not bytes: СОБАКА has 6 letters but takes 12 bytes in UTF-8.
  EXPECT_EQ(badge->find("countWords")->component<engine::Text>()->text, "6");
  EXPECT_GT(inkIn(s, badge->canvasRect(), style::kWhite, 30).count, 30)
      << "the count is drawn on its badge";
}

}  // namespace
}  // namespace sdl_test
