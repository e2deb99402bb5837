/*
 * Writes PNG and JPEG files in memory from small pixel functions, decodes them through `decode` at
 * a wanted size, and checks the resulting surface against what the same function gives. The
 * expected colour is first reduced to what the format can hold: grey keeps red, and a kind without
 * alpha becomes opaque. PNGs at their own size must match exactly, while averaged and JPEG pixels
 * are compared within a tolerance. The last test feeds in broken files and expects no surface and
 * a reason.
 */
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/sdl/PictureDecoder.h"
#include "tests/sdl/PictureWriter.h"

namespace sdl_test {
namespace {

using engine::PictureSize;
using engine::sdl::DecodedPicture;

// ARGB8888 as red, green, blue and alpha.
Rgba8 at(const DecodedPicture& d, int x, int y) {
  // Rows are found through the pitch, which is in bytes and may exceed width * 4.
  const auto* row = static_cast<const std::uint8_t*>(d.surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * d.surface->pitch;
  std::uint32_t v = 0;
  std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  // Shifting the 32-bit value rather than picking bytes gives the same channels on any byte order:
  // 0x880066FF becomes {0, 102, 255, 136}.
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
}

// The 8-bit channels are promoted to int before the subtraction, so a negative difference does not
// wrap. One channel out of tolerance is enough to fail.
bool near(Rgba8 a, Rgba8 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string text(Rgba8 p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
         std::to_string(p.a);
}

DecodedPicture decode(const std::string& file, PictureSize size) {
  std::mutex whole;
  return engine::sdl::decodePicture(file, size, whole);
}

// Four quadrants, split off the middle so that a row or a column out of
// place shows: every value a multiple of 17, which 4-bit grey holds exactly.
constexpr Rgba8 kQuadrants[4] = {
    {255, 0, 0, 255}, {0, 102, 255, 136}, {17, 34, 51, 0}, {238, 221, 204, 255}};
// Column and row pick bits 0 and 1 of the index: (13, 6) gives 1 and (13, 7) gives 3. Column 13
// falls inside a byte in the packed kinds: at 2 bits it is the second pixel of byte 3.
Rgba8 quadrant(int x, int y) { return kQuadrants[(x < 13 ? 0 : 1) + (y < 7 ? 0 : 2)]; }

// Every kind of PNG comes out as the same 8-bit colours, and alpha where the
// kind has it: in full, or interlaced.
TEST(PictureDecoderTest, EveryKindOfPngDecodesToItsColours) {
  const std::vector<PngKind> kinds{
      {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4},
      {"grey", PNG_COLOR_TYPE_GRAY, 8},
      {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"rgb", PNG_COLOR_TYPE_RGB, 8},
      {"rgb 16-bit", PNG_COLOR_TYPE_RGB, 16},
      {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"rgba 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
      {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8},
      {"palette 2-bit interlaced", PNG_COLOR_TYPE_PALETTE, 2, true},
  };
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // The palette type has the colour bit set, so it does not count as grey.
    const bool grey = (kind.colorType & PNG_COLOR_MASK_COLOR) == 0;
    // The palette type has no alpha bit. Its alpha comes from a tRNS chunk, which the writer adds
    // because two of the quadrants are not opaque.
    const bool alpha =
        (kind.colorType & PNG_COLOR_MASK_ALPHA) != 0 || kind.colorType == PNG_COLOR_TYPE_PALETTE;
    // The wanted size is the file's own, so no averaging blurs the comparison. The odd width also
    // leaves padding bits: 37 pixels of 2 bits take 74 bits in 10 bytes.
    const DecodedPicture d = decode(pngFile(37, 23, kind, quadrant), {37, 23});
    ASSERT_TRUE(d.surface) << d.error;
    ASSERT_EQ(d.surface->w, 37);
    ASSERT_EQ(d.surface->h, 23);
    EXPECT_EQ(d.opaque, !alpha);
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 37; ++x) {
        Rgba8 expected = quadrant(x, y);
        // The writer stores only red in a grey kind, so {0, 102, 255, 136} is expected back as {0,
        // 0, 0, 136} with alpha and {0, 0, 0, 255} without.
        if (grey) expected.g = expected.b = expected.r;
        if (!alpha) expected.a = 255;
        Rgba8 got = at(d, x, y);
        // Only the colour is replaced; the decoded alpha stays in `got`, so a pixel that should be
        // clear and is not still fails.
        if (expected.a == 0)
          got = {expected.r, expected.g, expected.b, got.a};  // no colour to keep
        ASSERT_EQ(got, expected) << x << "," << y << ": " << text(got);
      }
    }
  }
}

// Made smaller, each pixel is the mean of those it covers, mixed by their
// alpha: a shape's edge against transparency keeps the shape's colour.
TEST(PictureDecoderTest, APictureMadeSmallerAveragesWhatEachPixelCovers) {
  // The clear part is black underneath, so a mean that ignored alpha would darken the edge.
  const auto halves = [](int x, int) {
    return x < 190 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 0};
  };
  // Red and blue alternate from pixel to pixel. Taking one source pixel instead of the mean would
  // give pure red or blue, far outside the tolerance of 6.
  const auto checks = [](int x, int y) {
    return (x + y) % 2 == 0 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
  };
  const DecodedPicture edge =
      decode(pngFile(400, 300, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8}, halves), {30, 20});
  ASSERT_TRUE(edge.surface) << edge.error;
  EXPECT_EQ(edge.surface->w, 30);
  EXPECT_EQ(edge.surface->h, 20);
  EXPECT_FALSE(edge.opaque);
  // 400 / 30: the column from 186.7 to 200 is white for a quarter, clear after.
  EXPECT_EQ(at(edge, 5, 10), (Rgba8{255, 255, 255, 255}));
  // Column 14 is the one that straddles the edge at x = 190. Weighted by alpha its red stays 255;
  // a plain mean would give about 64.
  const Rgba8 across = at(edge, 14, 10);
  EXPECT_EQ(across.r, 255) << "no dark edge: " << text(across);
  // The white share is (190 - 186.67) / 13.33 = 0.25, so alpha is about 63.75, and 1 allows for
  // rounding either way.
  EXPECT_NEAR(across.a, 255 * (190 - 14 * 400 / 30.0) / (400 / 30.0), 1);
  EXPECT_EQ(at(edge, 20, 10).a, 0);

  const DecodedPicture grey =
      decode(pngFile(64, 64, {"rgb", PNG_COLOR_TYPE_RGB, 8}, checks), {7, 5});
  ASSERT_TRUE(grey.surface);
  EXPECT_TRUE(grey.opaque);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      EXPECT_TRUE(near(at(grey, x, y), {128, 0, 128, 255}, 6)) << text(at(grey, x, y));
  }
}

// JPEGs of every colour model, and progressive ones, at their size and made
// smaller (by the decoder's own eighths, then by averaging).
TEST(PictureDecoderTest, JpegsDecodeInEveryColourModelAtAnySize) {
  // The colours meet at 256 and 192, both multiples of 16, so no JPEG block mixes two of them.
  const auto quarters = [](int x, int y) {
    constexpr Rgba8 kColours[4] = {
        {220, 30, 30, 255}, {30, 60, 220, 255}, {40, 200, 60, 255}, {240, 240, 240, 255}};
    return kColours[(x < 256 ? 0 : 1) + (y < 192 ? 0 : 2)];
  };
  struct Case {
    const char* name;
    JpegColours colours;
    bool progressive;
  };
  for (const Case& c :
       {Case{"colour", JpegColours::Rgb, false}, Case{"progressive", JpegColours::Rgb, true},
        Case{"grey", JpegColours::Grey, false}, Case{"cmyk", JpegColours::Cmyk, false}}) {
    const std::string file = jpegFile(512, 384, c.colours, c.progressive, quarters);
    // Both sizes keep the shape: 512 / 100 and 384 / 75 are both 5.12.
    for (const PictureSize size : {PictureSize{512, 384}, PictureSize{100, 75}}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.width));
      const DecodedPicture d = decode(file, size);
      ASSERT_TRUE(d.surface) << d.error;
      EXPECT_EQ(d.surface->w, size.width);
      EXPECT_EQ(d.surface->h, size.height);
      EXPECT_TRUE(d.opaque);
      // The middles of the quarters, well away from the colour edges: 0.25 gives (128, 96) at full
      // size and (25, 18) at 100 x 75.
      for (const auto& [fx, fy] : {std::pair{0.25, 0.25}, std::pair{0.75, 0.25},
                                   std::pair{0.25, 0.75}, std::pair{0.75, 0.75}}) {
        Rgba8 expected = quarters(static_cast<int>(512 * fx), static_cast<int>(384 * fy));
        if (c.colours == JpegColours::Grey) expected.g = expected.b = expected.r;
        const Rgba8 got =
            at(d, static_cast<int>(size.width * fx), static_cast<int>(size.height * fy));
        EXPECT_TRUE(near(got, expected, 10)) << text(got) << " for " << text(expected);
      }
    }
  }
}

TEST(PictureDecoderTest, ADamagedFileSaysWhyItCannotBeDecoded) {
  const std::string png = pngFile(40, 40, {"rgb", PNG_COLOR_TYPE_RGB, 8}, quadrant);
  std::string damaged = png;
  // XOR with a value other than zero is sure to change the byte, and PNG chunks carry a checksum
  // that shows such a change.
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
  const std::string jpeg = jpegFile(40, 40, JpegColours::Rgb, false, quadrant);
  // The first 30 bytes of the JPEG keep its opening marker but hold no image data, so the kind is
  // recognisable and the content is not there.
  for (const std::string& file :
       {png.substr(0, png.size() / 2), damaged, jpeg.substr(0, 30), std::string("not a picture")}) {
    const DecodedPicture d = decode(file, {40, 40});
    EXPECT_FALSE(d.surface);
    EXPECT_FALSE(d.error.empty());
  }
}

}  // namespace
}  // namespace sdl_test
