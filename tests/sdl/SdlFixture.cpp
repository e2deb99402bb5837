/*
 * Starts SDL for a test and reads colours back from a surface. hasColour judges one pixel and
 * inkIn a whole region; both fetch with pixelAt and compare with looksLike, so alpha plays no part
 * in either verdict.
 */
#include "tests/sdl/SdlFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sdl_test {

SdlTest::SdlTest() {
  // The last argument, 0, keeps a value that is already set. These calls come before the session
  // starts because SDL picks its video driver while initialising; `session` is an optional so that
  // it can be filled afterwards.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  session.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Rgba pixelAt(SDL_Surface* surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  Uint32 value = 0;
  // Only the pixel's own bytes are copied; the rest of `value` stays 0, and no alignment is
  // assumed.
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
             static_cast<std::size_t>(surface->format->BytesPerPixel));
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool looksLike(Rgba p, engine::Color c, int tolerance) {
  auto near = [tolerance](int v, float f) {
    // A channel of 0.5 becomes 128, so a tolerance of 6 accepts 122 to 134.
    return std::abs(v - static_cast<int>(std::lround(f * 255))) <= tolerance;
  };
  return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

::testing::AssertionResult hasColour(SDL_Surface* surface, int x, int y, engine::Color expected,
                                     int tolerance) {
  const Rgba p = pixelAt(surface, x, y);
  if (looksLike(p, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << p.r << "," << p.g << "," << p.b << ", not "
         << std::lround(expected.r * 255) << "," << std::lround(expected.g * 255) << ","
         << std::lround(expected.b * 255);
}

Ink inkIn(SDL_Surface* surface, const engine::Rect& region, engine::Color colour, int tolerance) {
  Ink ink;
  ink.left = surface->w;
  ink.top = surface->h;
  // Widens the region to whole pixels and clips it to the surface: x 10.4 with width 5.2 covers
  // columns 10 to 15. `left` and `top` start past the last pixel, so the first match replaces
  // them.
  const int x0 = std::max(0, static_cast<int>(std::floor(region.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(region.y)));
  const int x1 = std::min(surface->w, static_cast<int>(std::ceil(region.x + region.w)));
  const int y1 = std::min(surface->h, static_cast<int>(std::ceil(region.y + region.h)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!looksLike(pixelAt(surface, x, y), colour, tolerance)) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

}  // namespace sdl_test
