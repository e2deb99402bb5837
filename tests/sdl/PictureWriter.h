#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdl_test {

// Picture files of every kind a pack may hold, written with libpng and
// libjpeg from a pixel function, for the decoder to read back.

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};
using PixelAt = std::function<Rgba8(int x, int y)>;

// How a PNG stores its pixels: libpng's colour type and bit depth, Adam7
// interlacing. A palette kind takes its colours from the pixels (at most
// 256, with their alpha in a tRNS chunk); a grey kind takes red.
struct PngKind {
  const char* name;
  int colorType;
  int bitDepth;
  bool interlaced = false;
};
std::string pngFile(int width, int height, const PngKind& kind, const PixelAt& pixel);

// A PNG of one colour, quick to write however large (one row written over).
std::string solidPng(int width, int height, Rgba8 colour);

// A JPEG at quality 95: colour (JCS_RGB), grey (red) or CMYK (Adobe's inverted
// inks, as Photoshop writes them), baseline or progressive.
enum class JpegColours { Rgb, Grey, Cmyk };
std::string jpegFile(int width, int height, JpegColours colours, bool progressive,
                     const PixelAt& pixel);

}  // namespace sdl_test
