// OpenGL in windows of a real X11 display (CTest starts Xvfb for them): the
// probe that tells which OpenGL the display has, and a window that SDL's
// OpenGL renderer draws in on Mesa's rasterizer on the processor, whose back
// buffer keeps the frame while only the areas painted reach the screen.
#include <cstring>
#include <memory>
#include <optional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/autoplay/Autoplayer.h"
#include "app/scenes/Scenes.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/scene/World.h"
#include "engine/sdl/GlRendererProbe.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "engine/sdl/Window.h"
#include "tests/sdl/ScreenPixels.h"
#include "tests/sdl/SurfaceRows.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using sdl_test::firstDifferentRow;
using testing_support::GameHarness;
namespace sdl = engine::sdl;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A window drawn by the renderer SDL_RENDER_DRIVER names, at `x` on the screen (side by side, so
// that neither covers the other).
class GlWindow {
 public:
  GlWindow(const engine::Resources& resources, engine::Log& log, int x) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    sdl::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    window_.emplace(options, resources, log);
    SDL_SetWindowPosition(window_->sdlWindow(), x, 0);
  }
  sdl::Window& window() { return *window_; }
  bool onProcessor() { return sdl::rasterizesOnProcessor(sdl::glRendererOf(window_->renderer())); }
  // What the window shows on the screen.
  sdl::SurfacePtr screen() { return sdl_test::screenPixels(window_->sdlWindow()); }
  // The back buffer, the alpha byte cleared.
  sdl::SurfacePtr backBuffer() {
    sdl::SurfacePtr surface = window_->readPixels();
    for (int y = 0; surface && y < surface->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x) row[x] &= 0xFFFFFFu;
    }
    return surface;
  }

 private:
  std::optional<sdl::Window> window_;
};

// SDL on the display, or why not.
std::optional<std::string> startSdl(std::optional<sdl::SdlSession>& session) {
  try {
    session.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  } catch (const sdl::SdlError&) {
    return "no display";
  }
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return "not on X11";
  return std::nullopt;
}

// The probe, started before SDL as the game starts it, names the OpenGL that
// SDL's OpenGL renderer then draws with; a window handed it that finds a
// rasterizer on the processor draws with the software renderer at once and
// says why, as it does when it asks OpenGL itself.
TEST(GlRendererProbeTest, NamesTheOpenGlOfSdlsRendererAndTheWindowChoosesByIt) {
  sdl::GlRendererProbe probe;
  std::optional<sdl::SdlSession> session;
  if (const auto why = startSdl(session)) GTEST_SKIP() << *why;
  testing_support::TempDir dir;
  engine::headless::HeadlessApp app{{.dataDirectory = dir.path(), .assetRoots = {dir.path()}}};
  engine::Services& services = app.services();
  std::string asked;
  {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    GlWindow gl(services.resources(), services.log(), 0);
    asked = sdl::glRendererOf(gl.window().renderer());
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  if (asked.empty()) GTEST_SKIP() << "no OpenGL renderer";
  ASSERT_TRUE(probe.renderer().has_value());
  EXPECT_EQ(*probe.renderer(), asked);
  if (!sdl::rasterizesOnProcessor(asked)) return;
  sdl::WindowOptions options;
  options.glProbe = &probe;
  sdl::Window window(options, services.resources(), services.log());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window.renderer(), &info);
  EXPECT_STREQ(info.name, "software");
  EXPECT_TRUE(app.logged(engine::LogLevel::Info,
                         "drawing with SDL's software renderer, since OpenGL would run on " +
                             asked + ", which draws on the processor more slowly"));
}

// Played from the language choice into a level: every seventh frame that
// changed, the screen of the window presented only where each frame changed
// shows what its back buffer holds, and that is the frame painted whole in
// another window.
TEST(KeptBackBufferTest, TheScreenShowsEveryFramePresentedOnlyWhereItChanged) {
  std::optional<sdl::SdlSession> session;
  if (const auto why = startSdl(session)) GTEST_SKIP() << *why;
  GameHarness game;
  engine::Services& services = game.app().services();
  services.setTextMeasure(
      std::make_unique<sdl::TtfTextMeasure>(services.resources(), services.log()));
  game.world().setDrawListWanted(true);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  GlWindow changes(services.resources(), services.log(), 0);
  GlWindow whole(services.resources(), services.log(), kWidth + 20);
  if (!changes.onProcessor()) GTEST_SKIP() << "OpenGL here does not run on the processor";
  // The windows are mapped and shown before anything is compared.
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_Delay(5);
  }
  wordslice::app::Autoplayer player({.language = 2, .framesPerTap = 4, .detours = 0.3, .seed = 5});
  game.load(wordslice::app::kBootScene);
  int compared = 0;
  int partial = 0;
  for (int frame = 0; frame < 600 && player.step(game.world()); ++frame) {
    game.app().runFrames(1);
    if (frame != 0 && !game.world().drawListChanged()) continue;
    changes.window().show(game.world().drawList());
    if (!changes.window().painter().changed().whole) ++partial;
    if (frame % 7 != 0) continue;
    whole.window().show(game.world().drawList(), true);
    const sdl::SurfacePtr kept = changes.backBuffer();
    ASSERT_EQ(firstDifferentRow(kept.get(), whole.backBuffer().get()), -1)
        << "frame " << frame << ": the back buffer";
    ASSERT_EQ(firstDifferentRow(changes.screen().get(), kept.get()), -1)
        << "frame " << frame << ": the screen";
    ++compared;
  }
  EXPECT_GT(compared, 10);
  EXPECT_GT(partial, compared);
  EXPECT_EQ(changes.window().painter().frameTexture(), nullptr)
      << "the frame is kept in the back buffer, not in a render target";
}

}  // namespace
