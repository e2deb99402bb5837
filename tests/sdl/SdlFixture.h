#pragma once

#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/sdl/SdlSession.h"

namespace sdl_test {

// SDL for one test, on the offscreen video driver, the dummy audio driver and
// the software renderer unless the environment names others (CTest sets them).
class SdlTest : public ::testing::Test {
 protected:
  SdlTest();
  std::optional<engine::sdl::SdlSession> session;
};

struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

Rgba pixelAt(SDL_Surface* surface, int x, int y);
// Within `tolerance` of the colour in each of r, g and b.
bool looksLike(Rgba pixel, engine::Color expected, int tolerance = 6);
::testing::AssertionResult hasColour(SDL_Surface* surface, int x, int y, engine::Color expected,
                                     int tolerance = 6);

// The pixels of a region that look like a colour, and where they are.
struct Ink {
  int count = 0;
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left when there is no ink
  int bottom = -1;
  float centreX() const { return static_cast<float>(left + right) / 2; }
  float centreY() const { return static_cast<float>(top + bottom) / 2; }
};
Ink inkIn(SDL_Surface* surface, const engine::Rect& region, engine::Color colour,
          int tolerance = 40);

}  // namespace sdl_test
