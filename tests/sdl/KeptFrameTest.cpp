#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/Window.h"
#include "engine/widgets/Image.h"
#include "tests/sdl/SdlFixture.h"
#include "tests/support/TempDir.h"

namespace sdl_test {
namespace {

using engine::Color;
using engine::Node;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Where a painter keeps the frame between paints.
enum class Output {
  WindowSurface,  // SDL's software renderer on a window's own pixels
  RenderTarget,   // a renderer's own output, as a graphics card's: the frame in a texture
};

std::string nameOf(Output output) {
  return output == Output::WindowSurface ? "WindowSurface" : "RenderTarget";
}

// A grey canvas with a large rounded panel and a small square one, painted
// on a window's surface or through a renderer of its own.
class KeptFrameTest : public SdlTest, public ::testing::WithParamInterface<Output> {
 protected:
  KeptFrameTest() {
    Node& root = app.world().createRoot("Canvas");
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    root.addComponent<engine::Image>().color = kGrey;
    Node& large = root.addChild("Large");
    large.setSize({700, 900});
    auto& largeImage = large.addComponent<engine::Image>();
    largeImage.color = kBlue;
    largeImage.cornerRadius = 60;
    Node& small = root.addChild("Small");
    small.setLocalPosition({300, 700, 0});
    small.setSize({100, 100});
    smallImage = &small.addComponent<engine::Image>();
    smallImage->color = kRed;
    app.world().setDrawListWanted(true);
  }
  // A painter on the output of the case, and what it shows after a paint.
  struct Painted {
    std::unique_ptr<engine::sdl::Window> window;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::Painter> painter;

    void paint(const engine::DrawList& list) {
      if (window) {
        window->show(list);
        return;
      }
      painter->paint(list, engine::Letterbox::fit(surface->w, surface->h));
      SDL_RenderFlush(renderer.get());
    }
    engine::sdl::Painter& used() { return window ? window->painter() : *painter; }
    // The pixels as ARGB8888, whatever the output's format.
    engine::sdl::SurfacePtr pixels() {
      if (window) return window->readPixels();
      return engine::sdl::SurfacePtr(
          SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
  };
  Painted make() {
    Painted p;
    if (GetParam() == Output::WindowSurface) {
      engine::sdl::WindowOptions options;
      options.width = 270;
      options.height = 480;
      options.software = true;
      p.window = std::make_unique<engine::sdl::Window>(options, app.services().resources(),
                                                       app.services().log());
      return p;
    }
    p.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ABGR8888));
    p.renderer.reset(SDL_CreateSoftwareRenderer(p.surface.get()));
    p.painter = std::make_unique<engine::sdl::Painter>(p.renderer.get(), app.services().resources(),
                                                       app.services().log());
    return p;
  }
  const engine::DrawList& frame() {
    app.runFrames(1);
    return app.world().drawList();
  }

  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};
  engine::Image* smallImage = nullptr;
};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra =
        static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const auto* rb =
        static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

// A frame that changes one small panel paints that panel's area alone into
// the frame it keeps, and shows the very pixels of painting the frame whole.
TEST_P(KeptFrameTest, AFrameThatChangesOnePanelPaintsOnlyItsArea) {
  Painted changes = make();
  changes.paint(frame());
  EXPECT_TRUE(changes.used().changed().whole) << "the first frame is painted whole";
  smallImage->color = kBlue;
  const engine::DrawList& next = frame();
  changes.paint(next);
  const engine::PaintedAreas& painted = changes.used().changed();
  ASSERT_FALSE(painted.whole);
  ASSERT_EQ(painted.areas.size(), 1u);
  // The small panel is 100 canvas pixels square, 25 on this output, with a
  // few pixels around it for soft edges.
  const engine::PixelBox& area = painted.areas.front();
  EXPECT_LE(area.x1 - area.x0, 32);
  EXPECT_LE(area.y1 - area.y0, 32);

  Painted whole = make();
  whole.paint(next);
  EXPECT_TRUE(samePixels(changes.pixels().get(), whole.pixels().get()));

  changes.paint(next);
  EXPECT_FALSE(changes.used().changed().whole);
  EXPECT_TRUE(changes.used().changed().areas.empty())
      << "a frame the same as the last paints nothing";
}

INSTANTIATE_TEST_SUITE_P(Outputs, KeptFrameTest,
                         ::testing::Values(Output::WindowSurface, Output::RenderTarget),
                         [](const auto& param) { return nameOf(param.param); });

TEST(RendererChoiceTest, MesasRasterizersOnTheProcessorAreToldFromGraphicsCards) {
  const struct {
    std::string_view glRenderer;
    bool onProcessor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 SWRAST", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::sdl::rasterizesOnProcessor(c.glRenderer), c.onProcessor) << c.glRenderer;
  }
}

}  // namespace
}  // namespace sdl_test
