/*
 * Builds small scenes of panels, pictures, labels and scroll views on a grey canvas, draws them,
 * and checks colours at chosen pixels. `draw` runs one headless frame, which lays the scene out
 * and leaves a draw list, and has the off-screen canvas paint it; `drawBothWays` then paints that
 * same list in a software window and through a bare SDL renderer. Positions are offsets from the
 * parent's centre with y downwards, so on the 1080 x 1920 canvas {0, 0} is pixel (540, 960). The
 * surfaces belong to the fixture, so a test that compares frames must copy the pixels first.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/draw/Letterbox.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/sdl/Window.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempDir.h"

namespace sdl_test {
namespace {

using engine::Color;
using engine::Node;
using engine::Rect;

// The background of the tests on `RenderTest`. The blended colours they expect are worked out from
// its 0.5, so changing it changes them too.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// A grey canvas to put things on, drawn at the full canvas size.
class RenderTest : public SdlTest {
 protected:
  // `at` puts the node's centre relative to the parent's: {0, 500} with size 400 x 200 on the root
  // covers x 340 to 740 and y 1360 to 1560.
  Node& place(Node& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size) {
    Node& n = parent.addChild(name);
    n.setLocalPosition(at);
    n.setSize(size);
    return n;
  }
  // Returns the component so that a test can still set a border or a sprite; these take effect at
  // the next frame.
  engine::Image& panel(Node& parent, engine::Vec3 at, engine::Vec2 size, Color color,
                       float radius = 0) {
    auto& image = place(parent, "Panel", at, size).addComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
  }
  engine::Text& label(Node& parent, engine::Vec3 at, engine::Vec2 size, std::string text,
                      float fontSize = 80) {
    auto& t = place(parent, "Label", at, size).addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = kBlack;
    return t;
  }
  // The canvas after one more frame (so that layouts have run).
  SDL_Surface* draw() {
    // Asked for before the frame runs, so that this very frame leaves the list that is painted
    // below.
    app.world().setDrawListWanted(true);
    app.runFrames(1);
    canvas.draw(app.world().drawList());
    return canvas.surface();
  }
  // The same frame drawn every way: onto the off-screen canvas and in a
  // window drawn by the software renderer (whose plain fills and corners go
  // straight to their pixels), and through SDL's renderer alone, with batched
  // fills and corner textures, as a graphics card draws it.
  struct Drawn {
    const char* how;
    SDL_Surface* pixels;
  };
  // The renderer's picture must stay last, since the comparison test takes `back()` as its
  // reference. The pointers hold until the next call, which replaces `windowPixels` and draws over
  // the others.
  std::vector<Drawn> drawBothWays() {
    SDL_Surface* onCanvas = draw();
    // Opened at first use and then kept, so tests that only call `draw` open no window here.
    if (!window) {
      engine::sdl::WindowOptions options;
      options.width = static_cast<int>(engine::kCanvasWidth);
      options.height = static_cast<int>(engine::kCanvasHeight);
      options.software = true;
      window.emplace(options, app.services().resources(), app.services().log());
    }
    // No further frame is run, so the three pictures come from one and the same draw list.
    window->painter().paint(app.world().drawList(), window->letterbox());
    windowPixels = window->readPixels();
    return {{"on the canvas", onCanvas},
            {"in a window", windowPixels.get()},
            {"through the renderer alone", drawThroughRenderer()}};
  }
  // Uses a painter over a renderer that the fixture made itself on a plain surface.
  SDL_Surface* drawThroughRenderer() {
    if (!rendered) {
      rendered.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(engine::kCanvasWidth),
                                                    static_cast<int>(engine::kCanvasHeight), 32,
                                                    SDL_PIXELFORMAT_ABGR8888));
      renderer.reset(SDL_CreateSoftwareRenderer(rendered.get()));
      byRenderer = std::make_unique<engine::sdl::Painter>(
          renderer.get(), app.services().resources(), app.services().log());
    }
    // The surface has the canvas's size, so the letterbox has scale 1 and no bars, and pixel
    // positions agree with the other two ways.
    byRenderer->paint(app.world().drawList(), engine::Letterbox::fit(rendered->w, rendered->h));
    // SDL queues drawing commands; without the flush the surface could be read before the last of
    // them were carried out.
    SDL_RenderFlush(renderer.get());
    return rendered.get();
  }
  // Makes a picture that is red on the left and blue on the right, so a wrong stretch or offset
  // shows. With an odd width the right half gets the extra column: 5 is split into 2 and 3.
  void writePicture(const std::string& name, int w, int h) {
    engine::sdl::SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect left{0, 0, w / 2, h};
    SDL_Rect right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(IMG_SavePNG(s.get(), dir.file(name).c_str()), 0);
  }

  // Declared before `app`, which reads its pictures from here, so the directory is removed only
  // after the app is gone.
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};
  // Works with the app's resources and log, so it comes after `app` and is destroyed before it.
  engine::sdl::CanvasRenderer canvas{app.services().resources(), app.services().log()};
  std::optional<engine::sdl::Window> window;
  engine::sdl::SurfacePtr windowPixels;
  // Declared in this order so that the painter's textures go before their renderer.
  engine::sdl::SurfacePtr rendered;
  // Draws into `rendered`, which is declared first and so outlives it.
  engine::sdl::RendererPtr renderer;
  std::unique_ptr<engine::sdl::Painter> byRenderer;
  // Runs during construction and needs `app` to exist already. The world owns the node; this is
  // only a reference to it.
  Node& root = [this]() -> Node& {
    Node& r = app.world().createRoot("Canvas");
    r.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    r.addComponent<engine::Image>().color = kGrey;
    return r;
  }();
};

// The scale is the smaller of the two ratios and the space left over is halved. For 1000 x 960 the
// ratios are 0.93 and 0.5, so the canvas is 540 wide and 460 / 2 = 230 is left on either side.
TEST(LetterboxTest, TheCanvasFitsWholeAndCentredWithBarsOnTheSidesLeftOver) {
  struct Case {
    int w, h;
    float scale, x, y;
  };
  for (const Case& c :
       {Case{1080, 1920, 1, 0, 0}, Case{540, 960, 0.5f, 0, 0}, Case{1000, 960, 0.5f, 230, 0},
        Case{540, 1200, 0.5f, 0, 120}, Case{2160, 3840, 2, 0, 0}}) {
    const auto box = engine::Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.offsetX, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.offsetY, c.y) << c.w << "x" << c.h;
    // There and back must give the same point: in the 1000 x 960 case x goes 300 * 0.5 + 230 =
    // 380, then (380 - 230) / 0.5 = 300.
    const engine::Vec2 p = box.toCanvas(box.toOutput(engine::Vec2{300, 1700}));
    EXPECT_NEAR(p.x, 300, 1e-3);
    EXPECT_NEAR(p.y, 1700, 1e-3);
  }
}

TEST_F(RenderTest, RoundedPanelsShowTheirFillBorderAndCorners) {
  engine::Image& card = panel(root, {0, 0, 0}, {400, 300}, kWhite, 60);
  card.borderWidth = 12;
  card.borderColor = kRed;
  panel(root, {0, 500, 0}, {400, 200}, kBlue);  // square corners
  // Centred at y = 460, so it covers x 340 to 740 and y 360 to 560. The points sampled at the end
  // of this test lie in it.
  engine::Image& faint = panel(root, {0, -500, 0}, {400, 200}, {1, 0, 0, 0.5f}, 40);
  faint.borderWidth = 10;
  faint.borderColor = {0, 0, 1, 0.5f};
  for (const Drawn& d : drawBothWays()) {
    SCOPED_TRACE(d.how);
    SDL_Surface* s = d.pixels;
    const Rect r = card.node().canvasRect();  // 340..740 x 810..1110
    const int midY = static_cast<int>(r.y + r.h / 2);
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x) + 5, midY, kRed)) << "the border, left";
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x + r.w) - 6, midY, kRed)) << "the border, right";
    EXPECT_TRUE(hasColour(s, 540, static_cast<int>(r.y) + 5, kRed)) << "the border, top";
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x) + 20, midY, kWhite))
        << "the fill inside the border";
    // The arc's centre is 60 in from both edges. This point is 57 * 1.41 = 81 away from it, beyond
    // the radius of 60, so the background shows.
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x) + 3, static_cast<int>(r.y) + 3, kGrey))
        << "a rounded corner";
    // 38 * 1.41 = 54 from the arc's centre, between the inner radius of 48 and the outer one of
    // 60, so in the border.
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x) + 22, static_cast<int>(r.y) + 22, kRed))
        << "the border in the corner";
    EXPECT_TRUE(hasColour(s, static_cast<int>(r.x) - 2, midY, kGrey)) << "outside";
    // One pixel in from the corner at (340, 1360), which even a small radius would leave grey.
    EXPECT_TRUE(hasColour(s, 341, 1361, kBlue)) << "a square corner is filled";
    // Half see-through: the fill over the grey, the border over the fill.
    EXPECT_TRUE(hasColour(s, 540, 460, Color{0.75f, 0.25f, 0.25f, 1}, 8)) << "a faint fill";
    // Half red over grey gives {0.75, 0.25, 0.25}; half blue over that gives {0.375, 0.125,
    // 0.625}. A border that replaced the fill instead of covering it would give {0.25, 0.25,
    // 0.75}.
    EXPECT_TRUE(hasColour(s, 345, 460, Color{0.375f, 0.125f, 0.625f, 1}, 8)) << "a faint border";
    // 38 * 1.41 = 54 from the arc's centre, outside the radius of 40.
    EXPECT_TRUE(hasColour(s, 342, 362, kGrey)) << "a faint corner";
  }
}

// The corners drawn straight into the pixels look as the corner textures that
// SDL blends do: the same at every sampled point, within a step or two where
// the antialiased edge is only partly covered.
TEST_F(RenderTest, ARoundedBorderedPanelLooksTheSameOnEveryPath) {
  engine::Image& card = panel(root, {0, 0, 0}, {300, 200}, kWhite, 40);
  card.borderWidth = 8;
  card.borderColor = kBlue;
  engine::Image& faint = panel(root, {0, 400, 0}, {300, 200}, {1, 0, 0, 0.5f}, 40);
  faint.borderWidth = 8;
  faint.borderColor = {0, 0, 1, 0.5f};
  // Drawn once for both panels; the loops below only read the pixels.
  const std::vector<Drawn> drawn = drawBothWays();
  struct Point {
    const char* where;
    int dx, dy;  // from a panel's top-left corner
  };
  // With radius 40 and border 8 the ring lies 32 to 40 from the arc's centre. On the diagonal, 9
  // is about 44 away and outside, 12 is 39.6 and on the edge, 15 is 35 and in the ring, and 28 is
  // 17 and in the fill.
  const Point points[] = {{"inside", 150, 100},
                          {"inside, near the corner", 28, 28},
                          {"corner, outside", 2, 2},
                          {"corner, outside the arc", 9, 9},
                          {"on the arc", 12, 12},
                          {"border ring, in the corner", 15, 15},
                          {"border, left", 4, 100},
                          {"border, top", 150, 4},
                          {"border's inner edge", 21, 21},
                          {"bottom-right corner", 297, 197},
                          {"bottom-right border", 286, 186}};
  for (const engine::Image* image : {&card, &faint}) {
    const Rect r = image->node().canvasRect();
    for (const Point& p : points) {
      const int x = static_cast<int>(r.x) + p.dx;
      const int y = static_cast<int>(r.y) + p.dy;
      // The renderer's own picture serves as the reference, so no blended colour has to be spelled
      // out here.
      const Rgba want = pixelAt(drawn.back().pixels, x, y);
      // `hasColour` takes channels from 0 to 1, so the bytes are scaled back.
      const Color expected{static_cast<float>(want.r) / 255, static_cast<float>(want.g) / 255,
                           static_cast<float>(want.b) / 255, 1};
      // Stops before the last entry, which is the reference itself.
      for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        EXPECT_TRUE(hasColour(drawn[i].pixels, x, y, expected, 3))
            << p.where << ", " << drawn[i].how << ", panel at " << r.y;
      }
    }
  }
}

TEST_F(RenderTest, ScrollViewsClipWhatTheyHold) {
  // Covers x 340 to 740 and y 760 to 1160. The samples at 770 and 1170 lie 10 pixels inside the
  // top edge and 10 beyond the bottom one.
  Node& view = place(root, "View", {0, 0, 0}, {400, 400});
  auto& scroll = view.addComponent<engine::ScrollView>();
  // Four times as tall as the view, so there is content left to spill out if the clip fails.
  Node& content = place(view, "Content", {}, {400, 1600});
  content.addComponent<engine::Image>().color = kRed;
  scroll.content = content;
  SDL_Surface* s = draw();
  EXPECT_TRUE(hasColour(s, 540, 770, kRed)) << "inside the viewport";
  EXPECT_TRUE(hasColour(s, 540, 1170, kGrey)) << "below it, where the content goes on";
  EXPECT_TRUE(hasColour(s, 540, 700, kGrey)) << "above it";
}

TEST_F(RenderTest, PicturesAreStretchedOrFittedWithRoundedCorners) {
  writePicture("pic.png", 200, 100);
  // Covers y 360 to 760. Stretching 200 x 100 to 400 x 400 keeps the colour change in the middle,
  // at x = 540, with red at 440 and blue at 640. The white tint leaves the picture's colours as
  // they are.
  auto& stretched = panel(root, {0, -400, 0}, {400, 400}, kWhite, 50);
  stretched.sprite = app.services().resources().sprite("pic.png");
  // Covers y 1160 to 1560; the offsets added to 1160 below count from its top.
  auto& fitted = panel(root, {0, 400, 0}, {400, 400}, kWhite);
  fitted.sprite = stretched.sprite;
  fitted.preserveAspect = true;
  // Covers x 90 to 190 and y 910 to 1010, so (140, 960) is its centre. No file of that name is
  // written.
  auto& missing = panel(root, {-400, 0, 0}, {100, 100}, kBlue);
  missing.sprite = app.services().resources().sprite("nowhere.png");
  for (const Drawn& d : drawBothWays()) {
    SCOPED_TRACE(d.how);
    SDL_Surface* s = d.pixels;
    EXPECT_TRUE(hasColour(s, 440, 560, kRed));
    EXPECT_TRUE(hasColour(s, 640, 560, kBlue));
    EXPECT_TRUE(hasColour(s, 342, 362, kGrey)) << "the rounded corner";
    // 200 x 100 fitted into 400 x 400: 400 x 200, centred.
    EXPECT_TRUE(hasColour(s, 440, 1160 + 20, kGrey)) << "above the fitted picture";
    // The fitted picture takes the offsets 100 to 300, so 110 and 290 lie 10 pixels inside its top
    // and bottom edges.
    EXPECT_TRUE(hasColour(s, 440, 1160 + 110, kRed));
    EXPECT_TRUE(hasColour(s, 640, 1160 + 290, kBlue));
    EXPECT_TRUE(hasColour(s, 440, 1160 + 380, kGrey)) << "below it";
    EXPECT_TRUE(hasColour(s, 140, 960, kBlue)) << "a picture that cannot be read shows its tint";
  }
}

// A picture drawn at one size for a few frames is scaled once and then copied;
// the frames show the same pixels as the first, whose copies scaled it.
TEST_F(RenderTest, APictureScaledOnceDrawsTheSamePixelsAsOneScaledOnEveryCopy) {
  for (const char* name : {"opaque.png", "soft.png"}) {
    engine::sdl::SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        // The soft picture's alpha runs from 60 at the left to 60 + 96 * 195 / 97 = 252 at the
        // right, so it is nowhere fully clear or fully opaque.
        const auto alpha = static_cast<Uint8>(name[0] == 'o' ? 255 : 60 + (x * 195) / s->w);
        // The pitch is in bytes and a pixel takes four, hence the division. The colours wrap at
        // 256 and change from pixel to pixel, so a slightly different scaling shows.
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 11), static_cast<Uint8>(y * 7),
                        static_cast<Uint8>((x * y) % 256), alpha);
      }
    }
    ASSERT_EQ(IMG_SavePNG(s.get(), dir.file(name).c_str()), 0);
  }
  const engine::SpritePtr opaque = app.services().resources().sprite("opaque.png");
  const engine::SpritePtr soft = app.services().resources().sprite("soft.png");
  panel(root, {-300, -600, 0}, {333, 222}, kWhite).sprite = opaque;
  // The same sprite at the same size as the panel before, but with rounded corners, so the two
  // differ only in how the scaled picture is used.
  panel(root, {200, -600, 0}, {333, 222}, kWhite, 30).sprite = opaque;
  // Combines a tint, partial opacity, rounded corners and a picture with alpha of its own.
  panel(root, {-300, -200, 0}, {250, 300}, {1, 0.8f, 0.6f, 0.7f}, 24).sprite = soft;
  engine::Image& fitted = panel(root, {200, -200, 0}, {400, 180}, kWhite);
  fitted.sprite = soft;
  fitted.preserveAspect = true;
  // Half inside a scroll view: scaled on each copy from the part that shows.
  Node& view = place(root, "View", {0, 400, 0}, {400, 200});
  view.addComponent<engine::ScrollView>();
  // Covers x 540 to 840 and y 1210 to 1510, of which the view shows only 540 to 740 by 1260 to
  // 1460.
  place(view, "Content", {150, 0, 0}, {300, 300}).addComponent<engine::Image>().sprite = opaque;
  SDL_Surface* s = draw();
  const std::size_t bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
  // Copied, because the next `draw` returns the canvas's surface again and `s` would be compared
  // with itself.
  const std::vector<Uint8> first(static_cast<Uint8*>(s->pixels),
                                 static_cast<Uint8*>(s->pixels) + bytes);
  for (int frame = 2; frame <= 4; ++frame) {
    s = draw();
    // Byte for byte, with no tolerance: a change of one step in one channel between frames fails.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), static_cast<Uint8*>(s->pixels)))
        << "frame " << frame;
  }
  // Blank frames would be equal too, so one pixel at the centre of the first panel must differ
  // from the background.
  EXPECT_FALSE(hasColour(s, 240, 360, kGrey, 2)) << "the pictures are drawn";
}

// Pictures from a pack are measured and their headers read before SDL_image
// sees them: a huge, fake or cut-short one shows as its tint (the
// placeholder) and says why in the log; a whole JPEG shows.
TEST_F(RenderTest, PicturesThatMustNotBeDecodedShowTheirPlaceholderAndALine) {
  using testing_support::readFile;
  using testing_support::writeFile;
  // Red and blue, so white can only come from the tint of a panel whose picture is not shown.
  writePicture("pic.png", 40, 40);
  const std::string png = readFile(dir.file("pic.png"));
  {
    // The JPEG is made from the PNG just written, so both show the same two colours.
    engine::sdl::SurfacePtr s(IMG_Load(dir.file("pic.png").c_str()));
    ASSERT_EQ(IMG_SaveJPG(s.get(), dir.file("pic.jpg").c_str(), 90), 0);
  }
  const std::string jpeg = readFile(dir.file("pic.jpg"));
  struct Case {
    const char* file;
    std::string bytes;
    std::string line;  // empty: the picture shows
  };
  const std::vector<Case> cases{
      {"whole.jpg", jpeg, ""},
      {"huge.png", testing_support::pngClaiming(png, 20000, 20000),
       "20000x20000 pixels, more than 4096x4096, not decoded"},
      {"huge.jpg", testing_support::jpegClaiming(jpeg, 20000, 20000),
       "20000x20000 pixels, more than 4096x4096, not decoded"},
      {"cut.png", png.substr(0, png.size() / 2), "a PNG picture cut short"},
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), "a JPEG picture cut short"},
      {"fake.png", "not a picture", "not a PNG, JPEG or WebP picture"},
      {"link.png", "", "a link that leads nowhere"},
  };
  // Seven panels 100 wide, 150 apart, with their centres from -450 to 450: they do not touch, and
  // they stay on the canvas.
  float x = -450;
  for (const Case& c : cases) {
    // The target is never created, so the link exists while opening it fails. It cannot be made by
    // writing bytes, hence the separate branch.
    if (std::string(c.file) == "link.png")
      std::filesystem::create_symlink("gone.png", dir.file(c.file));
    else
      writeFile(dir.file(c.file), c.bytes);
    panel(root, {x, 0, 0}, {100, 100}, kWhite).sprite = app.services().resources().sprite(c.file);
    x += 150;
  }
  SDL_Surface* s = draw();
  // The same positions again, now in pixels: the first centre is at x = 90 and the last at 990.
  x = 540 - 450;
  for (const Case& c : cases) {
    // White at the panel's centre is the tint, so the picture was not drawn; the whole JPEG shows
    // red or blue there.
    const bool shown = !hasColour(s, static_cast<int>(x), 960, kWhite);
    EXPECT_EQ(shown, c.line.empty()) << c.file;
    if (!c.line.empty()) {
      const std::string line = "cannot show the picture " + std::string(c.file) + ": " + c.line;
      const auto& log = app.log();
      // Searches the whole log, since the cases write their lines during the same frame and the
      // order is not what is tested.
      EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& l) {
        return l.message == line;
      })) << line;
    }
    x += 150;
  }
}

TEST_F(RenderTest, ALabelIsDrawnInItsColourWhereItsAlignmentPutsIt) {
  struct Case {
    engine::HAlign h;
    engine::VAlign v;
  };
  for (const Case c : {Case{engine::HAlign::Left, engine::VAlign::Top},
                       Case{engine::HAlign::Center, engine::VAlign::Middle},
                       Case{engine::HAlign::Right, engine::VAlign::Bottom}}) {
    // Covers x 140 to 940 and y 760 to 1160, much larger than the word, so the three alignments
    // put it in clearly different places.
    engine::Text& t = label(root, {0, 0, 0}, {800, 400}, "Wordslice");
    t.color = kBlue;
    t.hAlign = c.h;
    t.vAlign = c.v;
    SDL_Surface* s = draw();
    const Rect r = t.node().canvasRect();
    // Looks over the whole canvas rather than the label, so ink that strays outside the box is
    // found by the checks below.
    const Ink ink = inkIn(s, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, kBlue);
    ASSERT_GT(ink.count, 500);
    EXPECT_GE(ink.left, r.x);
    EXPECT_LE(ink.right, r.x + r.w);
    EXPECT_GE(ink.top, r.y);
    EXPECT_LE(ink.bottom, r.y + r.h);
    const float width = static_cast<float>(ink.right - ink.left);
    const float height = static_cast<float>(ink.bottom - ink.top);
    EXPECT_GT(width, 250) << "a word of nine letters at 80 px";
    EXPECT_LT(height, 110) << "on one line";
    // The expected centre is built from the width just measured, so the test does not depend on
    // the font. Left-aligned ink 300 wide would be centred at 140 + 150 = 290.
    const float expectX = c.h == engine::HAlign::Left    ? r.x + width / 2
                          : c.h == engine::HAlign::Right ? r.x + r.w - width / 2
                                                         : r.x + r.w / 2;
    EXPECT_NEAR(ink.centreX(), expectX, 12);
    // Takes the middle of an 80 px line to be about 50 from the box's edge; the tolerance of 25
    // allows for letters that reach above or below.
    const float expectY = c.v == engine::VAlign::Top      ? r.y + 50
                          : c.v == engine::VAlign::Bottom ? r.y + r.h - 50
                                                          : r.y + r.h / 2;
    EXPECT_NEAR(ink.centreY(), expectY, 25);
    // Removed before the next case, whose search for ink covers the whole canvas and would count
    // this label too.
    t.node().destroy();
  }
}

TEST_F(RenderTest, LongTextWrapsWithinItsLabelAndLineFeedsBreak) {
  engine::Text& t = label(root, {0, 0, 0}, {420, 900}, "one two three four five six seven", 60);
  engine::Text& unwrapped = label(root, {0, 700, 0}, {420, 160}, "first\nsecond", 60);
  // With wrapping off, only the line feed can make the second line.
  unwrapped.wrap = false;
  SDL_Surface* s = draw();
  const Rect r = t.node().canvasRect();
  // Ends at y = 1400, above the second label, which starts at 1580 and is black as well.
  const Ink ink = inkIn(s, {0, 0, engine::kCanvasWidth, 1400}, kBlack);
  EXPECT_GE(ink.left, r.x);
  EXPECT_LE(ink.right, r.x + r.w);
  EXPECT_GT(ink.bottom - ink.top, 3 * 60) << "several lines";
  const Ink two = inkIn(s, unwrapped.node().canvasRect(), kBlack);
  // One line of 60 px type leaves less ink than this from top to bottom, so a line feed that was
  // ignored would fail here.
  EXPECT_GT(two.bottom - two.top, 90) << "two lines";
}

// A font without Cyrillic would draw every letter as the same box.
TEST_F(RenderTest, RussianTextRendersAsLettersNotBoxes) {
  const std::vector<std::string> letters{"Ж", "Я", "Щ", "ы",
                                         "漢"};  // the last: no such glyph, a box
  std::vector<engine::Text*> labels;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Labels 180 wide at steps of 200, so neighbours are 20 apart and no glyph gets into another's
    // mask.
    labels.push_back(
        &label(root, {-400 + 200 * static_cast<float>(i), 0, 0}, {180, 180}, letters[i], 120));
  }
  engine::Text& word = label(root, {0, 400, 0}, {1000, 200}, "Русский", 120);
  SDL_Surface* s = draw();
  std::vector<std::vector<bool>> masks;
  // A mask marks the dark pixels of a label, counted from its own corner, so that glyphs drawn in
  // different places can be compared position by position.
  for (engine::Text* t : labels) {
    const Rect r = t->node().canvasRect();
    std::vector<bool> mask;
    for (int y = 0; y < 180; ++y) {
      for (int x = 0; x < 180; ++x) {
        mask.push_back(looksLike(pixelAt(s, static_cast<int>(r.x) + x, static_cast<int>(r.y) + y),
                                 kBlack, 100));
      }
    }
    masks.push_back(mask);
  }
  // Walks both masks by the length of the first, so they must be equally long; here they are 180 *
  // 180 entries each.
  auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  };
  // Leaves out the last entry, the box that the others are compared with.
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
    // An empty label would also differ from the box, so the letter must have ink of its own first.
    EXPECT_GT(std::count(masks[i].begin(), masks[i].end(), true), 300) << letters[i];
    EXPECT_GT(differing(masks[i], masks.back()), 300)
        << letters[i] << " looks like the missing-glyph box";
    // The letters must differ from one another as well, which catches a placeholder that does not
    // look like the last entry's box.
    for (std::size_t j = i + 1; j + 1 < letters.size(); ++j) {
      EXPECT_GT(differing(masks[i], masks[j]), 300) << letters[i] << " and " << letters[j];
    }
  }
  const Ink ink = inkIn(s, word.node().canvasRect(), kBlack);
  EXPECT_GT(ink.right - ink.left, 350) << "seven letters";
}

TEST_F(RenderTest, TextIsRenderedOnceAndAgainOnlyWhenItsTextSizeOrColourChanges) {
  engine::Text& t = label(root, {0, 0, 0}, {800, 200}, "Bonjour");
  draw();
  // A reference to the painter's own cache, so its count goes on across the draws below. The
  // numbers expected are running totals.
  auto& cache = canvas.painter().texts();
  EXPECT_EQ(cache.renders(), 1u);
  draw();
  t.node().setOpacity(0.5f);  // fading is applied when drawing
  draw();
  EXPECT_EQ(cache.renders(), 1u);
  t.color = kRed;
  SDL_Surface* s = draw();
  EXPECT_EQ(cache.renders(), 2u);
  // The opacity of 0.5 set earlier still applies: half red over grey is {0.75, 0.25, 0.25}.
  EXPECT_GT(inkIn(s, t.node().canvasRect(), Color{0.75f, 0.25f, 0.25f, 1}, 30).count, 100)
      << "red, half faded on grey";
  t.text = "Bonsoir";
  draw();
  EXPECT_EQ(cache.renders(), 3u);
  t.fontSize = 40;
  draw();
  EXPECT_EQ(cache.renders(), 4u);
  // Nothing has changed since the last draw, so the new size must have been kept like the first
  // one.
  draw();
  EXPECT_EQ(cache.renders(), 4u);
}

// Fitted with the typeface at the canvas's size, drawn at a window's: each
// line stays in its box, whole, indent kept.
TEST_F(RenderTest, AFittedLabelStaysInItsBoxAtAnyWindowsScale) {
  // Installed before the frame runs, because the label is fitted during that frame and must be
  // measured with the typeface that is drawn later.
  app.services().setTextMeasure(std::make_unique<engine::sdl::TtfTextMeasure>(
      app.services().resources(), app.services().log()));
  // Five blanks lead the word; they are the indent that must survive the shrinking.
  engine::Text& t = label(root, {0, 0, 0}, {300, 56}, "     ПЕРЕТАСОВАТЬ", 40);
  t.bold = true;
  t.hAlign = engine::HAlign::Left;
  app.world().setDrawListWanted(true);
  app.runFrames(1);
  // The label was added last, so its run is the last command; `std::get` throws if that is
  // something else. The reference stays good because no further frame is run.
  const engine::TextLayout& fitted =
      std::get<engine::TextRun>(app.world().drawList().commands().back()).layout;
  ASSERT_TRUE(fitted.fits);
  // The word must be too wide at 40, or the test would show nothing about fitting.
  ASSERT_LT(fitted.fontSize, 40);
  // Scales of 0.5, 0.375 and 1. The draw list is the same for the three, so the layout is not
  // fitted again for a window.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{405, 720}, std::pair{1080, 1920}}) {
    engine::sdl::WindowOptions options;
    options.width = w;
    options.height = h;
    options.software = true;
    engine::sdl::Window small(options, app.services().resources(), app.services().log());
    small.painter().paint(app.world().drawList(), small.letterbox());
    const auto pixels = small.readPixels();
    ASSERT_TRUE(pixels);
    const Rect box = small.letterbox().toOutput(t.node().canvasRect());
    // Widened by 40 pixels on each side, so that ink which leaves the box is seen and not cut off
    // by the search.
    const Rect around{box.x - 40, box.y - 40, box.w + 80, box.h + 80};
    const Ink ink = inkIn(pixels.get(), around, kBlack, 100);
    ASSERT_GT(ink.count, 50) << w;
    // At scale 1 the box runs from x = 390 to 690, so the first letter may not start before 450.
    // The other edges allow one pixel for antialiasing.
    EXPECT_GE(ink.left, box.x + box.w * 0.2f) << w << ": the blanks keep their room";
    EXPECT_LE(ink.right, box.x + box.w + 1) << w;
    EXPECT_GE(ink.top, box.y - 1) << w;
    EXPECT_LE(ink.bottom, box.y + box.h + 1) << w;
  }
}

// The software renderer draws a window on the window's surface, which a
// resize replaces: the painter draws on the new one.
TEST_F(RenderTest, AResizedSoftwareWindowIsDrawnWhole) {
  engine::sdl::WindowOptions options;
  options.software = true;
  engine::sdl::Window resized(options, app.services().resources(), app.services().log());
  panel(root, {0, 0, 0}, {400, 400}, kRed, 60);
  app.world().setDrawListWanted(true);
  app.runFrames(1);
  // Draws once at the first size, so the painter has already used the surface that the resize
  // replaces.
  resized.show(app.world().drawList());
  // The first size has the canvas's shape and scale 0.75, without bars. The second is scaled by
  // 300 / 1080 = 0.278, which leaves bars of about 183 above and below.
  for (const auto& [w, h] : {std::pair{810, 1440}, std::pair{300, 900}}) {
    SDL_SetWindowSize(resized.sdlWindow(), w, h);
    // Lets SDL take in the resize before the next frame is shown.
    SDL_PumpEvents();
    resized.show(app.world().drawList());
    const auto pixels = resized.readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->w, w);
    const engine::Letterbox box = resized.letterbox();
    const engine::Vec2 centre = box.toOutput(engine::Vec2{540, 960});
    // Four in from the panel's corner at (340, 760), so 56 * 1.41 = 79 from the arc's centre and
    // outside the radius of 60.
    const engine::Vec2 corner = box.toOutput(engine::Vec2{344, 764});
    // The panel ends at y = 1160, so this point shows the canvas behind it.
    const engine::Vec2 below = box.toOutput(engine::Vec2{540, 1300});
    EXPECT_TRUE(
        hasColour(pixels.get(), static_cast<int>(centre.x), static_cast<int>(centre.y), kRed))
        << w;
    EXPECT_TRUE(
        hasColour(pixels.get(), static_cast<int>(corner.x), static_cast<int>(corner.y), kGrey))
        << w << ": the rounded corner";
    EXPECT_TRUE(
        hasColour(pixels.get(), static_cast<int>(below.x), static_cast<int>(below.y), kGrey))
        << w;
  }
}

TEST_F(RenderTest, AWindowLetterboxesTheCanvasWithBarsBesideIt) {
  engine::sdl::WindowOptions options;
  options.width = 800;
  options.height = 800;
  options.software = true;
  engine::sdl::Window square(options, app.services().resources(), app.services().log());
  app.world().setDrawListWanted(true);
  app.runFrames(1);
  square.painter().paint(app.world().drawList(), square.letterbox());
  const auto pixels = square.readPixels();
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->w, 800);
  const auto box = square.letterbox();
  // The height decides: at 800 / 1920 the canvas is 450 wide, which leaves bars of 175 on the left
  // and right. The samples at x = 10 and 790 lie in them.
  EXPECT_FLOAT_EQ(box.scale, 800.0f / 1920);
  EXPECT_TRUE(hasColour(pixels.get(), 10, 400, engine::sdl::Painter::kBars));
  EXPECT_TRUE(hasColour(pixels.get(), 790, 400, engine::sdl::Painter::kBars));
  EXPECT_TRUE(hasColour(pixels.get(), 400, 400, kGrey));
  EXPECT_TRUE(hasColour(pixels.get(), 400, 2, kGrey)) << "the canvas is full height";
  // The way back from the window: (400 - 175) * 2.4 = 540 and 400 * 2.4 = 960, the middle of the
  // canvas.
  const engine::Vec2 centre = square.windowToCanvas(400, 400);
  EXPECT_NEAR(centre.x, 540, 1);
  EXPECT_NEAR(centre.y, 960, 1);
}

}  // namespace
}  // namespace sdl_test
